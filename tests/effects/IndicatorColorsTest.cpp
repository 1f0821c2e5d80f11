// The badges' colour rule: where a distance or a level falls on the LevelLow -> LevelMid -> LevelHigh ramp.
#include <gtest/gtest.h>

#include "ui/effects/IndicatorColors.h"

namespace {
const engine::Color Low{0, 0, 0, 255}, Mid{100, 100, 100, 255}, High{200, 0, 200, 255};
}

TEST(IndicatorColorsTest, DistancesAndLevelsFallOnTheRampWhereTheRuleSays) {
    struct Case {
        const char* what;
        float t;
        float expected;
    } cases[] = {
        {"distance 3", IndicatorColors::DistanceT(3), 0.3f},
        {"distance 10", IndicatorColors::DistanceT(10), 1.0f},
        {"level 2 of highest 2", IndicatorColors::LevelT(2, 2), 1.0f},
        {"level 1 of highest 2", IndicatorColors::LevelT(1, 2), 0.75f},
        {"level 3 of highest 6", IndicatorColors::LevelT(3, 6), 0.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.t, c.expected) << c.what;
}

TEST(IndicatorColorsTest, TheRampRunsLowToMidThenMidToHighAndStopsAtItsEnds) {
    // A distance of 3 is 60 % of the way from Low to Mid.
    const engine::Color three = IndicatorColors::Ramp(IndicatorColors::DistanceT(3), Low, Mid, High);
    EXPECT_EQ(three.r, 60);
    EXPECT_EQ(three.b, 60);
    const engine::Color threeQuarters = IndicatorColors::Ramp(0.75f, Low, Mid, High);
    EXPECT_EQ(threeQuarters.r, 150);
    EXPECT_EQ(threeQuarters.g, 50);
    for (int distance : {10, 25, 400}) {
        const engine::Color far = IndicatorColors::Ramp(IndicatorColors::DistanceT(distance), Low, Mid, High);
        EXPECT_EQ(far.r, High.r) << distance;
        EXPECT_EQ(far.g, High.g) << distance;
    }
}
