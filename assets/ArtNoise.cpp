// Tiled value noise for the drawn art.
#include "assets/ArtNoise.h"

#include <cmath>

namespace {
// Spreads each input bit over the word by shifts and multiplications; zero stays zero.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}
// The slope is zero at 0 and 1, so the lattice lines show no creases.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
// Also right for negatives: Wrap(-1, 8) is 7, where % alone gives -1.
int Wrap(int i, int n) { return ((i % n) + n) % n; }
} // namespace

float ArtNoise::Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        Mix(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ Mix(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77U));
    // 24 bits fit a float exactly, so the largest value gives exactly 1.
    return static_cast<float>(h & 0xFFFFFFU) / static_cast<float>(0xFFFFFF);
}

float ArtNoise::Tiled(float u, float v, int period, std::uint32_t seed) {
    float x = u * static_cast<float>(period);
    float y = v * static_cast<float>(period);
    float fx = std::floor(x);
    float fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    float tx = Smooth(x - fx);
    float ty = Smooth(y - fy);
    // At period 4, u = 1 lands on lattice column 4, which wraps to 0, the column of u = 0.
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed);
    float c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ArtNoise::Fractal(float u, float v, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave takes its own seed, so the layers do not repeat one another.
        sum += Tiled(u, v, period, seed + static_cast<std::uint32_t>(o) * 101U) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        period *= 2;
    }
    // Three octaves weigh 1.75 in all; octaves must be at least 1.
    return sum / weight;
}
