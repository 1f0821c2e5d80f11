// Integer grid position of a map cell; z is 0 on the map.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

struct GridPos {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr GridPos() = default;
    constexpr GridPos(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    friend constexpr bool operator==(const GridPos&, const GridPos&) = default;
    friend constexpr GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr GridPos operator-(GridPos a, GridPos b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Total order (x, then y, then z) for ordered containers and sorted output.
    friend constexpr bool operator<(const GridPos& a, const GridPos& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z < b.z;
    }
};

template <>
struct std::hash<GridPos> {
    std::size_t operator()(const GridPos& p) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(p.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.z);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
