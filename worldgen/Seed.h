// Seed derivation for the world generator: from points, strings and date-times.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/DateTime.h"

namespace Nymra::Random {

class Seed {
public:
    static constexpr std::uint32_t Offset = 0x050C5D1Fu;
    static constexpr std::uint32_t FnvPrime = 16777619u;

    static std::uint32_t CreateFromPoint(double x, double y, double z);
    static std::uint32_t CreateFromString(std::string_view s);
    static std::uint32_t CreateFromDateTime(engine::DateTime t);

    // The hash of one double: both zeros hash alike, and so does every NaN.
    static std::uint32_t HashDouble(double v);
};

} // namespace Nymra::Random
