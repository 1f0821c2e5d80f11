// Double to 32-bit integer conversions of world generation, defined for every input.
#pragma once
#include <cmath>
#include <cstdint>

namespace Nymra {

// Truncation toward zero, saturating at the 32-bit limits; NaN gives 0. (A plain cast is undefined for values
// out of range, and CPUs disagree on them.)
inline std::int32_t TruncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

inline std::int32_t FloorToInt32(double v) { return TruncToInt32(std::floor(v)); }
inline std::int32_t CeilToInt32(double v) { return TruncToInt32(std::ceil(v)); }
// Ceil above zero, floor otherwise.
inline std::int32_t RoundAwayFromZero(double v) { return v > 0.0 ? CeilToInt32(v) : FloorToInt32(v); }

} // namespace Nymra
