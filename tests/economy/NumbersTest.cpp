/*
 * Pins the text Numbers::GetShorthand gives for integer and fractional amounts: suffixes, signs,
 * forced digits and rounding. Table rows go through one call and print their amount on failure, so
 * a bad row does not hide the others. Separate checks cover 32-bit integer and float arguments,
 * the rounding helpers and the decimal separator, which is shared static state.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "economy/Numbers.h"

TEST(NumbersTest, IntegerShorthands) {
    struct Case {
        std::int64_t amount;
        bool absoluteValue, forceDigits;
        const char* text;
    };
    // Shortening starts at 10000, and absoluteValue drops the sign only from there on: -500 stays
    // "-500" while -12345 becomes "12.3K".
    const Case cases[] = {
        {9999, false, false, "9999"},
        {10000, false, false, "10K"},
        {12345, false, false, "12.3K"},
        {999999, false, false, "999K"},
        {1000000, false, false, "1M"},
        {1234567, false, true, "1.23M"},
        {-12345, false, false, "-12.3K"},
        {-12345, true, false, "12.3K"},
        {-500, true, false, "-500"},
        {0, false, false, "0"},
        {10000, false, true, "10.0K"},
        {2500000000LL, false, false, "2.5B"},
        {7000000000000LL, false, false, "7T"},
        {4000000000000000LL, false, false, "4Q"},
        {5000000000000000000LL, false, false, "5"}, // beyond Q: no suffix
        {999500, false, false, "999K"},             // rounded down from 100 on
        {99950, false, false, "100K"},              // 99.95 at one decimal, halves to even
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers::GetShorthand(c.amount, c.absoluteValue, c.forceDigits), c.text) << c.amount;
    EXPECT_EQ(Numbers::GetShorthand(std::int32_t{-9999}), "-9999");
    EXPECT_EQ(Numbers::GetShorthand(std::int32_t{12345}), "12.3K");
}

TEST(NumbersTest, FractionalShorthands) {
    struct Case {
        double amount;
        bool absoluteValue, forceDigits;
        const char* text;
    };
    // From 1000 on the fraction is cut, not rounded, so 1234.7 gives "1234". Unlike in the integer
    // table, absoluteValue drops the sign of a small amount too, as -3.25 shows.
    const Case cases[] = {
        {0.0, false, false, "0"},           {2.5, false, false, "2.5"},       {2.5, false, true, "2.500"},
        {0.0625, false, false, "0.062"},    {0.1875, false, false, "0.188"}, // halves to even
        {12.345678, false, false, "12.35"}, {12.5, false, true, "12.50"},     {123.45678, false, false, "123.5"},
        {999.96, false, false, "1000"},     {999.96, false, true, "1000.0"}, // rounds up, keeps F1
        {1234.7, false, false, "1234"},     {1234.7, false, true, "1234"},   // rounded down
        {-3.25, false, false, "-3.25"},     {-3.25, true, false, "3.25"},     {12345.9, false, false, "12.3K"},
        {-12345.9, false, false, "-12.3K"}, {-12345.9, true, false, "12.3K"}, {9999.99, false, false, "9999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers::GetShorthand(c.amount, c.absoluteValue, c.forceDigits), c.text) << c.amount;

    EXPECT_EQ(Numbers::GetShorthand(0.0f), "0");
    EXPECT_EQ(Numbers::GetShorthand(2.5f, false, true), "2.500");
    EXPECT_EQ(Numbers::GetShorthand(0.1f), "0.1");
    // The expected text matches 2147483647, the largest 32-bit integer; the same amount as a
    // double is not capped.
    EXPECT_EQ(Numbers::GetShorthand(3e9f), "2.15B"); // through a 32-bit integer
    EXPECT_EQ(Numbers::GetShorthand(3e9), "3B");
    EXPECT_EQ(Numbers::RoundToFourDigits(999.96f), (std::pair<float, std::string>{1000.0f, "F1"}));
    EXPECT_EQ(Numbers::RoundToThreeDigits(0.5), (std::pair<double, std::string>{0.5, "F3"}));

    // The separator outlives this test, so it has to go back to '.' below. EXPECT, unlike ASSERT,
    // lets that line run even after a failed comparison.
    Numbers::DecimalSeparator = ',';
    EXPECT_EQ(Numbers::GetShorthand(12345), "12,3K");
    EXPECT_EQ(Numbers::GetShorthand(2.5, false, true), "2,500");
    Numbers::DecimalSeparator = '.';
}
