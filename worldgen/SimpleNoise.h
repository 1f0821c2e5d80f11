// Value noise that is a pure hash of a point and a seed.
#pragma once
#include <cstdint>

#include "worldgen/Random.h"

namespace Nymra::Random::Noise {

class SimpleNoise {
public:
    SimpleNoise() = default;
    explicit SimpleNoise(std::uint32_t seed) : seed(seed) {}

    // A value in [0, 1] that depends only on the seed and the point.
    double Noise(double x, double y, double z);

private:
    std::uint32_t seed = 0;
    Nymra::Random::Random random;
};

} // namespace Nymra::Random::Noise
