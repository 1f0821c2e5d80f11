/*
 * Reseeds its generator from the point before every draw, so earlier calls leave no trace.
 */
#include "worldgen/SimpleNoise.h"

#include "worldgen/Seed.h"

namespace Nymra::Random::Noise {

double SimpleNoise::Noise(double x, double y, double z) {
    random.Seed(seed + Nymra::Random::Seed::CreateFromPoint(x, y, z));
    return random.NextDouble();
}

} // namespace Nymra::Random::Noise
