/*
 * Checks the countdown to the next exploration point, which is the missing fraction divided by the
 * rate, and the messages shown at the cap or without progress.
 */
#include <gtest/gtest.h>

#include "ui/ExplorationTimeText.h"

TEST(ExplorationTimeText, CountsDownToTheNextPoint) {
    struct Case {
        double actual;
        double rate;
        const char* text;
    };
    // 1.25 of 2 points, and a rate that fills the remaining 0.75 in 375 seconds.
    const Case cases[] = {
        {1.25, 0.75 / 375.0, "6 min 15 sec"},
        {0.0, 1.0 / 59.5, "1 min 0 sec"}, // 59.5 s rounds up to a whole minute
        {0.5, 1.0 / 80.0, "40 sec"},
        {0.0, 1.0 / 4096.0, "1 hr 8 min 16 sec"},
        {0.0, 1.0 / 7200.0, "2 hr 0 min 0 sec"},
    };
    for (const Case& c : cases) {
        // The cast cuts 1.25 down to 1 whole point, and the cap is 2 throughout.
        const ExplorationProgress progress{c.actual, static_cast<std::int32_t>(c.actual), 2, c.rate};
        EXPECT_EQ(progress.TimeText(), c.text) << c.actual << " points at " << c.rate << "/s";
    }
}

TEST(ExplorationTimeText, CappedOrIdle) {
    EXPECT_EQ((ExplorationProgress{2.0, 2, 2, 1.0}.TimeText()), "Maximum exploration points!");
    // The cap is tested before the rate: 3.5 of 2 points reports the maximum even at rate 0, which
    // below the cap asks for workers.
    EXPECT_EQ((ExplorationProgress{3.5, 3, 2, 0.0}.TimeText()), "Maximum exploration points!");
    EXPECT_EQ((ExplorationProgress{0.4, 0, 2, 0.0}.TimeText()), "Assign available workers to exploration!");
    EXPECT_EQ((ExplorationProgress{1.4, 1, 2, 0.0}.PointsText()), "1/2 remaining");
}
