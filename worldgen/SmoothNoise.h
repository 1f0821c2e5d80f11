// Value noise interpolated between the hashed corners of the unit lattice.
#pragma once
#include <cstdint>

#include "worldgen/SimpleNoise.h"

namespace Nymra::Random::Noise {

class SmoothNoise {
public:
    SmoothNoise() = default;
    explicit SmoothNoise(std::uint32_t seed) : simple(seed) {}

    double Noise(double x, double y, double z);
    double NoiseOctaves(double x, double y, double z, std::int32_t octaveCount, double lacunarity, double persistence);

private:
    SimpleNoise simple;
};

} // namespace Nymra::Random::Noise
