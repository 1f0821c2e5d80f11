// The bits of a value read as another type of the same size (std::bit_cast, which not every standard
// library here has yet).
#pragma once
#include <cstring>
#include <type_traits>

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of the same size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
