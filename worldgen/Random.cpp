/*
 * Maps one raw 32-bit value into a range, by remainder for integers and by scaling for doubles.
 */
#include "worldgen/Random.h"

#include "engine/Clock.h"

namespace Nymra::Random {

Random::Random() : seed(static_cast<std::uint32_t>(engine::Clock::TickCount())) {}

// For value 10, min 3 and max 7, w is 4 and the remainder 2, giving 5.
std::int32_t Random::Wrap(std::uint32_t value, std::int32_t min, std::int32_t max) {
    const std::int64_t w = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    const std::int64_t v = value;
    const std::int64_t quotient = w == 0 ? 0 : v / w;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v - quotient * w + min));
}

double Random::Wrap(std::uint32_t value, double min, double max) {
    return static_cast<double>(value) / 4294967295.0 * (max - min) + min;
}

} // namespace Nymra::Random
