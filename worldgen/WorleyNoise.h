// Cellular noise: the squared distance to the nearest feature point of the surrounding lattice cells.
#pragma once
#include <cstdint>

#include "worldgen/Random.h"

namespace Nymra::Random::Noise {

class WorleyNoise {
public:
    WorleyNoise() = default;
    explicit WorleyNoise(std::uint32_t seed) : seed(seed) {}

    double Noise(double x, double y, double radius);
    double Noise(double x, double y, double z, double radius);

private:
    std::uint32_t seed = 0;
    Nymra::Random::Random random;
};

} // namespace Nymra::Random::Noise
