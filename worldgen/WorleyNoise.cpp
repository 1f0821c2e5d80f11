/*
 * Finds the nearest of the random feature points around a position and passes its squared
 * distance, divided by the radius, through Linear. Both overloads reseed the one shared generator
 * for each neighbouring cell from the noise seed and the cell's coordinates, so a result does not
 * depend on earlier calls.
 */
#include "worldgen/WorleyNoise.h"

#include <algorithm>

#include "worldgen/Interpolate.h"
#include "worldgen/Seed.h"
#include "worldgen/Truncate.h"

namespace Nymra::Random::Noise {

double WorleyNoise::Noise(double x, double y, double radius) {
    const std::int32_t cx = TruncToInt32(x), cy = TruncToInt32(y);
    // A starting value above what the search can meet: a point is less than 3 away on each axis,
    // so below 18 squared.
    double best = 999.0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const double px0 = static_cast<double>(cx + dx), py0 = static_cast<double>(cy + dy);
            random.Seed(seed + Nymra::Random::Seed::CreateFromPoint(px0, py0, 0.5));
            // The draws must stay in this order, x before y, or every feature point moves.
            const double px = random.NextDouble() + px0;
            const double py = random.NextDouble() + py0;
            const double d = (x - px) * (x - px) + (y - py) * (y - py);
            best = std::min(best, d);
        }
    }
    // The radius divides a squared distance: 0.25 with radius 0.5 gives 0.5.
    return Nymra::Interpolate::Linear(best / radius);
}

double WorleyNoise::Noise(double x, double y, double z, double radius) {
    const std::int32_t cx = TruncToInt32(x), cy = TruncToInt32(y), cz = TruncToInt32(z);
    double best = 999.0;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const double px0 = static_cast<double>(cx + dx), py0 = static_cast<double>(cy + dy),
                             pz0 = static_cast<double>(cz + dz);
                random.Seed(seed + Nymra::Random::Seed::CreateFromPoint(px0, py0, pz0));
                const double px = random.NextDouble() + px0;
                const double py = random.NextDouble() + py0;
                const double pz = random.NextDouble() + pz0;
                const double d = (x - px) * (x - px) + (y - py) * (y - py) + (z - pz) * (z - pz);
                best = std::min(best, d);
            }
        }
    }
    return Nymra::Interpolate::Linear(best / radius);
}

} // namespace Nymra::Random::Noise
