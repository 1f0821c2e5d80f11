// A small FNV-1a hash over plain values, for the layout's "did anything change" fingerprint.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

struct UiHash {
    std::size_t value = 1469598103934665603ull;

    UiHash& Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 1099511628211ull;
        return *this;
    }
    template <class T>
    UiHash& Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&v, sizeof v);
    }
    UiHash& Add(std::string_view s) {
        Add(s.size());
        return Bytes(s.data(), s.size());
    }
};

} // namespace engine
