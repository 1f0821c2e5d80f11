// A small multiplicative hash over plain values, for the layout's "did anything change" fingerprint.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

struct UiHash {
    std::uint64_t value = 1469598103934665603ull; // 64 bits on every target (size_t is 32 in the browser)

    // Eight bytes at a time (the layout hashes every node every frame).
    UiHash& Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            Mix(word);
        }
        if (i < n) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + i, n - i);
            Mix(word ^ (std::uint64_t{n - i} << 56));
        }
        return *this;
    }
    void Mix(std::uint64_t word) {
        value ^= word;
        value *= 0x9e3779b97f4a7c15ull;
        value ^= value >> 29;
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
