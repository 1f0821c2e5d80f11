// Improved gradient noise over a seeded permutation table (the noise that shapes the islands).
#pragma once
#include <array>
#include <cstdint>

#include "worldgen/Vector3D.h"

namespace Nymra::Random::Noise {

class PerlinNoise {
public:
    using InterpolationFunction = double (*)(double);

    static constexpr int TableLength = 512;
    // The reference permutation of 0 ... 255 of the published improved noise.
    static const std::array<std::int32_t, 256>& ReferencePermutation();
    // The twelve cube-edge gradients.
    static const std::array<Nymra::Physics::Vector3D, 12>& Vectors();

    PerlinNoise();
    explicit PerlinNoise(std::uint32_t seed);
    explicit PerlinNoise(InterpolationFunction interpolationFunction);
    PerlinNoise(std::uint32_t seed, InterpolationFunction interpolationFunction);

    void RandomizePermutationTable(std::uint32_t seed);
    const std::array<std::int32_t, TableLength>& PermutationTable() const { return permutationTable; }

    const Nymra::Physics::Vector3D& GetPermutationTableVector(std::int32_t cubeX, std::int32_t cubeY,
                                                              std::int32_t cubeZ) const;
    const Nymra::Physics::Vector3D& GetPermutationTableVectorTiled(std::int32_t cubeX, std::int32_t cubeY,
                                                                   std::int32_t cubeZ, std::int32_t tileSize) const;

    // A value in about [-1, 1]; 0 at every lattice point.
    double Noise(double x, double y, double z) const;
    double NoiseTiled(double x, double y, double z, std::int32_t tileSize) const;
    // A plane of samples at once: out[i * xCount + j] = Noise(xs[j], ys[i], z), exactly, for a fraction of the
    // cost (what depends on one coordinate only is worked out once per row or column).
    void NoisePlane(const double* xs, int xCount, const double* ys, int yCount, double z, double* out) const;
    double NoiseOctaves(double x, double y, double z, std::int32_t octaveCount, double lacunarity,
                        double persistence) const;
    double NoiseOctavesTiled(double x, double y, double z, std::int32_t tileSize, std::int32_t octaveCount,
                             double lacunarity, double persistence) const;

private:
    double Sample(double x, double y, double z, bool tiled, std::int32_t tileSize) const;

    std::array<std::int32_t, TableLength> permutationTable{};
    InterpolationFunction interpolationFunction;
};

} // namespace Nymra::Random::Noise
