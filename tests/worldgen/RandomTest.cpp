// The seeded generator's step, draw forms and seed derivation.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "worldgen/Random.h"
#include "worldgen/Seed.h"

using Nymra::Random::Random;
using Nymra::Random::Seed;

namespace {
// The states whose next output is 0 and 0xFFFFFFFF (the step subtracts 517932011 first).
constexpr std::uint32_t StateGivingZero = 517932011u;
// One less than the state above, so the subtraction wraps round to 0xFFFFFFFF. The two states let
// later tests force the lowest and highest draw without searching for a seed.
constexpr std::uint32_t StateGivingMax = 517932010u;
} // namespace

TEST(Random, StepMatchesReferenceValues) {
    // Values from an independent implementation of the step.
    EXPECT_EQ(Random::Lehmer(0u), 0x1322d6d0u);
    EXPECT_EQ(Random::Lehmer(1u), 0xdc661379u);
    EXPECT_EQ(Random::Lehmer(12345u), 0x1e7faee7u);
    EXPECT_EQ(Random::Lehmer(0xFFFFFFFFu), 0x8a733576u);
    EXPECT_EQ(Random::Lehmer(StateGivingZero), 0u);
    EXPECT_EQ(Random::Lehmer(StateGivingMax), 0xFFFFFFFFu);

    // The state is the previous output: the increment is added to it, not to a counter.
    Random r(42u);
    const std::uint32_t expected[] = {0xf8fb1724u, 0x78344aa2u, 0x1d774fe4u, 0xd33353a0u};
    // Checks the chain in two ways: against the fixed list, and against Lehmer applied to the
    // state read just before the draw. NextInt's own result is ignored, because it is reduced and
    // does not show the full state.
    for (std::uint32_t e : expected) {
        const std::uint32_t before = r.Seed();
        r.NextInt();
        EXPECT_EQ(r.Seed(), e);
        EXPECT_EQ(Random::Lehmer(before), e);
    }
}

TEST(Random, IntConstructorReinterpretsBits) {
    // The signed seed keeps its 32 bits, so -1 and 0xFFFFFFFFu start the same sequence.
    EXPECT_EQ(Random(-1).Seed(), 0xFFFFFFFFu);
    EXPECT_EQ(Random(std::numeric_limits<std::int32_t>::min()).Seed(), 0x80000000u);
}

TEST(Random, NextIntForms) {
    {
        Random r(StateGivingMax);
        // The plain form takes the draw modulo 2^31 - 1, so the result is never negative and never
        // reaches 2147483647.
        EXPECT_EQ(r.NextInt(), static_cast<std::int32_t>(0xFFFFFFFFu % 2147483647u)); // 1
    }
    {
        Random r(StateGivingMax);
        EXPECT_EQ(r.NextInt(0), 0);
        EXPECT_EQ(r.Seed(), 0xFFFFFFFFu) << "a zero modulus still advances the state";
    }
    {
        Random r(StateGivingMax);
        // The sign of the maximum is dropped: 4294967295 mod 7 is 3, the same as for a maximum of
        // 7.
        EXPECT_EQ(r.NextInt(-7), static_cast<std::int32_t>(4294967295ll % 7)); // 0 ... 6 for a negative max
    }
    {
        Random r(7u);
        // Differs from Random::Wrap, where a zero width leaves the value plus min. The state still
        // moves on one step, so an empty range does not shift the draws that follow.
        EXPECT_EQ(r.NextInt(5, 5), 0) << "an empty range gives 0, not min";
        EXPECT_EQ(r.Seed(), Random::Lehmer(7u));
    }
    // The largest span: out of 0xFFFFFFFF mod w with w = 2^32 - 1 wrapped to -1 is 0, plus min.
    Random wide(StateGivingMax);
    EXPECT_EQ(wide.NextInt(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::min());

    Random r(2024u);
    bool sawOne = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive, so the range 0 to 1 can only give 0.
        EXPECT_EQ(r.NextInt(0, 1), 0);
        const int two = r.NextInt(0, 2);
        ASSERT_TRUE(two == 0 || two == 1);
        sawOne = sawOne || two == 1;
        // With the bounds reversed, the remainder by 3 (0 to 2) is added to the first argument, so
        // results lie above it and not between the two.
        const int reversed = r.NextInt(5, 2); // w = -3: 5 ... 7
        ASSERT_GE(reversed, 5);
        ASSERT_LE(reversed, 7);
        const int negative = r.NextInt(-10, -4);
        ASSERT_GE(negative, -10);
        ASSERT_LT(negative, -4);
    }
    // Without this, a generator that always returned 0 for the range 0 to 2 would pass the loop.
    EXPECT_TRUE(sawOne);
}

TEST(Random, NextDoubleReachesBothEnds) {
    Random low(StateGivingZero);
    EXPECT_EQ(low.NextDouble(), 0.0);
    Random high(StateGivingMax);
    // 1.0 itself can occur, so scaling a draw by a count and truncating it to an index can give
    // the count itself, one past the last index.
    EXPECT_EQ(high.NextDouble(), 1.0);
    Random scaled(StateGivingMax);
    EXPECT_EQ(scaled.NextDouble(2.5), 2.5);
    Random ranged(StateGivingMax);
    // -3 + 1.0 * 8 = 5: the upper bound is inclusive here, unlike in the integer form.
    EXPECT_EQ(ranged.NextDouble(-3.0, 5.0), 5.0);
    Random ranged0(StateGivingZero);
    EXPECT_EQ(ranged0.NextDouble(-3.0, 5.0), -3.0);
}

TEST(Random, EveryFormAdvancesByOneIdenticalStep) {
    Random a(99u), b(99u);
    for (int i = 0; i < 50; ++i) {
        switch (i % 6) {
        case 0: a.NextInt(); break;
        case 1: a.NextInt(17); break;
        case 2: a.NextInt(-5, 9); break;
        case 3: a.NextDouble(); break;
        case 4: a.NextDouble(3.0); break;
        default: a.GetNextRange(1.0, 2.0); break;
        }
        // b draws from an empty range, which still takes one step. Comparing states after each
        // draw shows that switching between forms never shifts the rest of the sequence.
        b.NextInt(3, 3);
        ASSERT_EQ(a.Seed(), b.Seed());
    }
    Random c(5u), d(5u);
    // The integer overload of GetNextRange follows NextInt, so its maximum is exclusive too.
    EXPECT_EQ(c.GetNextRange(10, 20), d.NextInt(10, 20));
}

TEST(Random, Wrap) {
    EXPECT_EQ(Random::Wrap(17u, 0, 5), 2);
    // 17 mod 5 is 2, plus the minimum 10. The double overloads below scale instead of taking a
    // remainder, so the largest input gives exactly the maximum.
    EXPECT_EQ(Random::Wrap(17u, 10, 15), 12);
    EXPECT_EQ(Random::Wrap(17u, 4, 4), 21) << "a zero width leaves value + min";
    EXPECT_EQ(Random::Wrap(0xFFFFFFFFu, 0.0, 2.0), 2.0);
    EXPECT_EQ(Random::Wrap(0u, -1.0, 1.0), -1.0);
}

TEST(Seed, CreateFromPoint) {
    // Values from an independent implementation of the hash.
    EXPECT_EQ(Seed::CreateFromPoint(0.0, 0.0, 0.0), 0x4ab0f7b7u);
    EXPECT_EQ(Seed::CreateFromPoint(1.0, 2.0, 0.5), 0x35c0f7b7u);
    EXPECT_EQ(Seed::CreateFromPoint(-3.0, 7.0, 0.5), 0x74b4f7b7u);
    EXPECT_EQ(Seed::CreateFromPoint(std::nan(""), 0.0, 0.0), 0x0a20f7b7u);

    // The two zeros compare equal but differ in their sign bit, so hashing the raw bits would give
    // one point two seeds.
    EXPECT_EQ(Seed::CreateFromPoint(0.0, 0.0, 0.0), Seed::CreateFromPoint(-0.0, 0.0, 0.0));
    EXPECT_EQ(Seed::CreateFromPoint(1.0, -0.0, -0.0), Seed::CreateFromPoint(1.0, 0.0, 0.0));
    // Every NaN hashes alike, whatever its sign and payload.
    const double quiet = std::numeric_limits<double>::quiet_NaN();
    // A NaN with extra low bits set. Together with the negated one it checks that NaNs are brought
    // to one form before hashing.
    const double payload = std::bit_cast<double>(0x7FF8000000000123ull);
    EXPECT_EQ(Seed::CreateFromPoint(quiet, 1.0, 2.0), Seed::CreateFromPoint(-quiet, 1.0, 2.0));
    EXPECT_EQ(Seed::CreateFromPoint(quiet, 1.0, 2.0), Seed::CreateFromPoint(payload, 1.0, 2.0));
    // The same coordinates in another order must give another seed, so a plain symmetric mix of x
    // and y would fail.
    EXPECT_NE(Seed::CreateFromPoint(1.0, 2.0, 0.5), Seed::CreateFromPoint(2.0, 1.0, 0.5));
}

TEST(Seed, CreateFromDateTimeFoldsTheTicks) {
    engine::DateTime t;
    t.ticks = 0x0123456789ABCDEFll;
    // The low and high halves of the ticks are combined by exclusive or, giving 0x88888888, and
    // then with the constant, giving 0x8D84D597. Both halves therefore affect the seed.
    EXPECT_EQ(Seed::CreateFromDateTime(t), (0x89ABCDEFu ^ 0x01234567u) ^ 0x050C5D1Fu);
    EXPECT_EQ(Seed::CreateFromString("abc"), Seed::CreateFromString("abc"));
    EXPECT_NE(Seed::CreateFromString("abc"), Seed::CreateFromString("abd"));
}
