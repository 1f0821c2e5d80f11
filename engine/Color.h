// An 8-bit RGBA colour.
#pragma once
#include <cstdint>

namespace engine {

// Four bytes that default to opaque white. Equality compares alpha and the colour channels alike,
// so two fully transparent colours can still differ.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace engine
