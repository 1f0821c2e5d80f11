// Noise that repeats once per map cell, so neighbouring cells drawn with the same picture join seamlessly.
#pragma once
#include <cstdint>

class ArtNoise {
public:
    // Value noise on a lattice of `period` cells per map cell, wrapping at the cell's edges; 0 ... 1.
    static float Tiled(float u, float v, int period, std::uint32_t seed);
    // Sum of octaves of tiled noise, starting at `period` and doubling; 0 ... 1.
    static float Fractal(float u, float v, int period, int octaves, std::uint32_t seed);
    // A hash of integers to 0 ... 1.
    static float Hash(int x, int y, std::uint32_t seed);
};
