#include "engine/RandomSource.h"

#include <chrono>
#include <random>

namespace engine {

namespace {
// std::mt19937 gives the same sequence on every standard library; the mapping to ranges below is our own,
// because the standard distributions differ between libraries.
std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}
} // namespace

void RandomSource::Seed(std::uint32_t seed) { Generator().seed(seed); }

void RandomSource::SeedFromTime() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // 64 bits of randomness make the modulo bias negligible for any 32-bit span.
    const std::uint64_t bits = (static_cast<std::uint64_t>(Generator()()) << 32) | Generator()();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float RandomSource::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    const std::uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
