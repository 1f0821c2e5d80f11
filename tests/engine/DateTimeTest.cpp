/*
 * Checks the calendar arithmetic, the adjustable clock and the seeded random source against values
 * worked out by hand. DateTime and TimeSpan both count ticks of a ten-millionth of a second, so
 * the clock can be moved by adding a span to a time. The clock and the random source are static
 * state shared by the whole process: the clock tests therefore end with UseSystem, and the random
 * test seeds before it draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/RandomSource.h"

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, weekday;
    };
    // Weekdays count from Sunday as 0: 1 January 1970 was a Thursday, hence 4. The rows include
    // both ends of the calendar and a leap day in a century year.
    const Case cases[] = {{1, 1, 1, 0, 0, 0, 1},
                          {1970, 1, 1, 0, 0, 0, 4},
                          {2000, 2, 29, 13, 5, 9, 2},
                          {2026, 12, 23, 23, 59, 59, 3},
                          {9999, 12, 31, 0, 0, 0, 5}};
    for (const auto& c : cases) {
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.y << "-" << c.mo << "-" << c.d;
    }
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
}

TEST(DateTime, BinaryFormKeepsKindAndTicks) {
    const DateTime local{DateTime::FromCivil(2026, 6, 1, 8).ticks, engine::DateTimeKind::Local};
    const DateTime back = DateTime::FromBinary(local.ToBinary());
    EXPECT_EQ(back.ticks, local.ticks);
    EXPECT_EQ(back.kind, engine::DateTimeKind::Local);
    // The kind sits in the top two bits, and Local is 2 there, which sets the sign bit. The
    // unsigned cast keeps the shift from dragging the sign along, which would give -2.
    EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()) >> 62, 2u);
}

TEST(Clock, FixedClockMovesOnlyWhenAdvanced) {
    const DateTime start = DateTime::FromCivil(2026, 1, 1, 12);
    engine::Clock::SetFixed(start, TimeSpan::FromHours(2));
    EXPECT_EQ(engine::Clock::UtcNow(), start);
    EXPECT_EQ(engine::Clock::LocalNow().Hour(), 14);
    const int ticks = engine::Clock::TickCount();
    engine::Clock::Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(engine::Clock::UtcNow() - start, TimeSpan::FromSeconds(90));
    // TickCount runs in milliseconds, so 90 seconds add 90000; only the difference is compared,
    // because the starting count is arbitrary.
    EXPECT_EQ(engine::Clock::TickCount() - ticks, 90000);
    engine::Clock::UseSystem();
    EXPECT_FALSE(engine::Clock::IsFixed());
}

TEST(DateTime, TimesBeyondTheCalendarSaturateInsteadOfOverflowing) {
    // A time before year 1 reads as its first day, one after 9999 as its last, so names index safely.
    const DateTime before{-5 * TimeSpan::TicksPerDay - 3};
    // Unclamped, a day number of -5 could leave a negative remainder modulo 7. Held to day 0, it
    // reads as Monday, 1.
    EXPECT_EQ(before.DayOfWeek(), 1);
    EXPECT_EQ(before.Year(), 1);
    EXPECT_EQ(before.Month(), 1);
    EXPECT_EQ(before.Hour(), 0);
    const DateTime after{DateTime::MaxTicks + TimeSpan::TicksPerDay};
    EXPECT_EQ(after.ToIsoString(), "9999-12-31 23:59:59");
    EXPECT_EQ(after.DayOfWeek(), 5);

    // Seconds far beyond any calendar are held to twice its length; not a number is no time.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).ticks, 2 * DateTime::MaxTicks);
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).ticks, -2 * DateTime::MaxTicks);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks, 0);
    EXPECT_EQ(TimeSpan::FromSeconds(1e12).ticks, 2 * DateTime::MaxTicks); // 1e19 ticks: beyond any int64

    // The fixed clock stops at the calendar's edges.
    engine::Clock::SetFixed(DateTime::FromCivil(2026, 1, 5, 9));
    engine::Clock::Advance(TimeSpan::FromSeconds(1e12));
    EXPECT_EQ(engine::Clock::UtcNow().ticks, DateTime::MaxTicks);
    // The clock already stands at MaxTicks, and the span is held to twice that. A plain sum would
    // be about 9.47e18, past the int64 limit of about 9.22e18, so the clamp must not rely on
    // adding first.
    engine::Clock::Advance(TimeSpan::FromSeconds(1e12));
    EXPECT_EQ(engine::Clock::UtcNow().ticks, DateTime::MaxTicks);
    // The span is held to -2 * MaxTicks, still enough to cross the whole calendar from its last
    // tick to 0.
    engine::Clock::Advance(TimeSpan::FromSeconds(-1e13));
    EXPECT_EQ(engine::Clock::UtcNow().ticks, 0);
    engine::Clock::UseSystem();
}

TEST(RandomSource, SeededDrawsRepeatAndStayInRange) {
    engine::RandomSource::Seed(42);
    int first[8];
    for (int& v : first) v = engine::RandomSource::Range(0, 2147483647);
    engine::RandomSource::Seed(42);
    for (int v : first) EXPECT_EQ(engine::RandomSource::Range(0, 2147483647), v);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is exclusive, so the draws run from -3 to 3, whereas Value may return 1
        // itself.
        const int v = engine::RandomSource::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        const float f = engine::RandomSource::Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(engine::RandomSource::Range(5, 5), 5);
}
