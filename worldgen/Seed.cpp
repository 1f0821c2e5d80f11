/*
 * Reduces points, strings and date-times to 32-bit seeds by folding 64-bit values in half with XOR
 * and chaining parts through FNV-style steps.
 */
#include "worldgen/Seed.h"

#include <cmath>

#include "core/BitCast.h"

namespace Nymra::Random {

std::uint32_t Seed::HashDouble(double v) {
    std::uint64_t b = BitCast<std::uint64_t>(v);
    // Negative zero equals 0.0 but has its sign bit set, so the bits are forced alike.
    if (v == 0.0) b = 0;
    if (std::isnan(v)) b = 0x7FF0000000000000ull;
    return static_cast<std::uint32_t>(b) ^ static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Seed::CreateFromPoint(double x, double y, double z) {
    // Chaining x into y makes the result depend on coordinate order.
    const std::uint32_t hx = (HashDouble(x) ^ Offset) * FnvPrime;
    const std::uint32_t hy = (HashDouble(y) ^ hx) * FnvPrime;
    return HashDouble(z) ^ hy;
}

// FNV-1a over the bytes of the string.
std::uint32_t Seed::CreateFromString(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * FnvPrime;
    return h ^ Offset;
}

std::uint32_t Seed::CreateFromDateTime(engine::DateTime t) {
    const auto k = static_cast<std::uint64_t>(t.ticks);
    return (static_cast<std::uint32_t>(k) ^ static_cast<std::uint32_t>(k >> 32)) ^ Offset;
}

} // namespace Nymra::Random
