// The draws of the audio (which sound of a list, which ambient track next): a stream of their own, so that
// playing sound never changes the game's draws from the general random source.
#pragma once
#include <cstdint>

class AudioRandom {
public:
    static void Seed(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};
