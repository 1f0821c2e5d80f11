/*
 * Maps distances and levels to a position on a three-colour ramp and blends the colour there.
 * DistanceT and LevelT give the position, and At feeds it to Ramp with the configured colours.
 */
#include "ui/effects/IndicatorColors.h"

#include <algorithm>
#include <cmath>

#include "ui/Config.h"

namespace IndicatorColors {

namespace {
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // Works in float so a falling channel is handled too: 200 to 100 at 0.25 gives 175.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}
} // namespace

float DistanceT(int distance) {
    constexpr int d = MinLevelColorDifference;
    // With the constant at 4 this branch applies: distance 1 gives 0.1 and 3 gives 0.3.
    if (d <= 10) return static_cast<float>(distance) / 10.0f;
    return static_cast<float>(distance + d - 10) / static_cast<float>(d);
}

float LevelT(int level, int highest) {
    constexpr int d = MinLevelColorDifference;
    // The highest level lands on 1 and each level below it is a quarter less: with a highest of 2,
    // level 1 gives 0.75.
    if (highest < d) return static_cast<float>(level + d - highest) / static_cast<float>(d);
    return static_cast<float>(level) / static_cast<float>(highest);
}

engine::Color Ramp(float t, engine::Color low, engine::Color mid, engine::Color high) {
    // Each half of the ramp is stretched to 0..1, so 0.3 is 0.6 of the way from low to mid. The
    // clamps hold positions outside 0..1 at the end colours.
    if (t < 0.5f) return Lerp(low, mid, std::clamp(2.0f * t, 0.0f, 1.0f));
    return Lerp(mid, high, std::clamp(2.0f * t - 1.0f, 0.0f, 1.0f));
}

engine::Color At(float t) { return Ramp(t, Config::LevelLow(), Config::LevelMid(), Config::LevelHigh()); }

} // namespace IndicatorColors
