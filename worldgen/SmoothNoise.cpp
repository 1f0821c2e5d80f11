/*
 * Blends hashed values at the eight corners of a lattice cell into one value, and sums several
 * frequencies of that into octaves.
 */
#include "worldgen/SmoothNoise.h"

#include "worldgen/Interpolate.h"
#include "worldgen/Truncate.h"

namespace Nymra::Random::Noise {

namespace {
double Lerp(double a, double b, double t) { return Nymra::Interpolate::Linear(a, b, t); }
} // namespace

double SmoothNoise::Noise(double x, double y, double z) {
    const std::int32_t X = TruncToInt32(x), Y = TruncToInt32(y), Z = TruncToInt32(z);
    // Corners are hashed by their lattice coordinates, so neighbouring cells get identical values
    // on the face they share.
    const auto corner = [&](int i, int j, int k) {
        return simple.Noise(static_cast<double>(X + i), static_cast<double>(Y + j), static_cast<double>(Z + k));
    };
    const double u = Nymra::Interpolate::SmoothStep(x - X);
    const double v = Nymra::Interpolate::SmoothStep(y - Y);
    const double w = Nymra::Interpolate::SmoothStep(z - Z);
    // Eight corners shrink to four along x, two along y and one along z.
    const double a = Lerp(corner(0, 0, 0), corner(1, 0, 0), u);
    const double b = Lerp(corner(0, 1, 0), corner(1, 1, 0), u);
    const double c = Lerp(corner(0, 0, 1), corner(1, 0, 1), u);
    const double d = Lerp(corner(0, 1, 1), corner(1, 1, 1), u);
    const double e = Lerp(a, b, v);
    const double f = Lerp(c, d, v);
    return Lerp(e, f, w);
}

double SmoothNoise::NoiseOctaves(double x, double y, double z, std::int32_t octaveCount, double lacunarity,
                                 double persistence) {
    // Dividing by the summed amplitudes gives a weighted mean: three octaves at persistence 0.5
    // divide by 1.75. At least one octave is needed, or the quotient is 0 / 0.
    double amplitude = 1.0, frequency = 1.0, sum = 0.0, total = 0.0;
    for (std::int32_t o = 0; o < octaveCount; ++o) {
        sum += amplitude * Noise(frequency * x, frequency * y, frequency * z);
        total += amplitude;
        amplitude *= persistence;
        frequency *= lacunarity;
    }
    return sum / total;
}

} // namespace Nymra::Random::Noise
