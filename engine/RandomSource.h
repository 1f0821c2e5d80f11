// The platform's general random source, for draws that need not repeat between runs.
// Seedable, so tests and the console get the same draws every time. World generation never uses it.
#pragma once
#include <cstdint>

namespace engine {

class RandomSource {
public:
    static void Seed(std::uint32_t seed);
    static void SeedFromTime();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
};

} // namespace engine
