#include "audio/AudioRandom.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(0x5eed5u);
    return generator;
}
} // namespace

void AudioRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

int AudioRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive - minInclusive <= 1) return minInclusive;
    // A plain modulo of the 32-bit draw: the same on every standard library (distributions are not).
    const auto span = static_cast<std::uint32_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(Generator()() % span);
}
