// Interpolation, the permutation shuffle and the four noise kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "worldgen/Interpolate.h"
#include "worldgen/PerlinNoise.h"
#include "worldgen/Random.h"
#include "worldgen/Seed.h"
#include "worldgen/SimpleNoise.h"
#include "worldgen/SmoothNoise.h"
#include "worldgen/WorleyNoise.h"

using Nymra::Interpolate;
using Nymra::Random::Noise::PerlinNoise;

// Checks the interpolation helpers first, then the noise kinds that are rebuilt from them or from
// the seeded generator. Expected values come from fixed numbers, from the same formula written out
// in the test, or from a second route through the code, such as a plane of samples against single
// samples. Most comparisons of doubles are exact, so regrouping a sum or changing the order of
// blends in the noise code can fail a test even when the result is mathematically equal. Noise
// objects are built from fixed seeds, so each run sees the same values.
TEST(Interpolate, StepsAndClamps) {
    EXPECT_EQ(Interpolate::SmoothStep(0.5), 0.5);
    EXPECT_EQ(Interpolate::SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(Interpolate::SmootherStep(0.5), 0.5);
    EXPECT_EQ(Interpolate::SmoothStep(-0.1), 0.0);
    EXPECT_EQ(Interpolate::SmootherStep(1.1), 1.0);
    EXPECT_EQ(Interpolate::Linear(-2.0), 0.0);
    EXPECT_EQ(Interpolate::Linear(2.0), 1.0);
    // Written out as t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, which a double holds exactly, so
    // the comparison can be exact.
    EXPECT_EQ(Interpolate::SmoothStep(0.25), 0.25 * 0.25 * (3 - 0.5));

    // SmoothStep(0.3) is 0.216, and the inverse comes back within 0.001 of 0.3. Code that needs
    // the exact input back must keep it.
    const double inverse = Interpolate::InverseSmoothStep(Interpolate::SmoothStep(0.3));
    EXPECT_NEAR(inverse, 0.3, 1e-3);
    EXPECT_NE(inverse, 0.3) << "one Newton step, not an exact inverse";
    EXPECT_EQ(Interpolate::InverseSmoothStep(0.5), 0.5);
    EXPECT_EQ(Interpolate::InverseSmoothStep(-1.0), 0.0);

    EXPECT_EQ(Interpolate::Linear(2.0, 4.0, 0.5), 3.0);
    // The blend factor is clamped before use, so 1.5 gives the end value 4 and not the
    // extrapolated 5.
    EXPECT_EQ(Interpolate::Linear(2.0, 4.0, 1.5), 4.0);
    EXPECT_EQ(Interpolate::SmoothStep(10.0f, 20.0f, 0.5f), 15.0f);
    // The value to map comes last, after the input and output ranges. 0.1 lies below the input
    // range 0.2 to 1.0 and is held at the output's lower end.
    EXPECT_EQ(Interpolate::Map(0.2, 1.0, 0.0, 1.0, 0.1), 0.0);
    // (0.6 - 0.2) / 0.8 is 0.5 only up to rounding, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(Interpolate::Map(0.2, 1.0, 0.0, 1.0, 0.6), 0.5);
    EXPECT_TRUE(std::isnan(Interpolate::Map(1.0, 1.0, 0.0, 1.0, 1.0))) << "0 / 0 passes through the clamp";
}

TEST(PerlinNoise, ReferenceTableAndShuffle) {
    // Taken by value, so sorting it below leaves the table used by the later checks alone. Once
    // sorted, it must read 0 to 255, which proves that each value occurs exactly once.
    auto reference = PerlinNoise::ReferencePermutation();
    EXPECT_EQ(reference[0], 151);
    EXPECT_EQ(reference[7], 13);
    EXPECT_EQ(reference[255], 180);
    std::sort(reference.begin(), reference.end());
    for (int i = 0; i < 256; ++i) ASSERT_EQ(reference[static_cast<std::size_t>(i)], i);

    // Without a seed the table is the reference repeated twice, unshuffled: entry 300 equals
    // reference entry 44.
    const PerlinNoise plain;
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(plain.PermutationTable()[static_cast<std::size_t>(i)],
                  PerlinNoise::ReferencePermutation()[static_cast<std::size_t>(i % 256)]);

    // First entries from an independent implementation of the shuffle.
    const PerlinNoise one(1u);
    const int expected[] = {100, 47, 111, 168, 254, 227, 188, 44};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(one.PermutationTable()[static_cast<std::size_t>(i)], expected[i]);
        // The second half must mirror the first after the shuffle too, so index 256 + i reads the
        // same value as index i.
        EXPECT_EQ(one.PermutationTable()[static_cast<std::size_t>(256 + i)], expected[i]);
    }
    // The draw covers the whole doubled table, so the first half may repeat values.
    bool repeats = false;
    // Looks through seeds 0 to 19 and stops at the first table with a repeat. Sorting puts equal
    // values side by side, where adjacent_find sees them. A shuffle drawing only from the first
    // 256 entries would never repeat one and would fail here.
    for (std::uint32_t seed = 0; seed < 20 && !repeats; ++seed) {
        const PerlinNoise p(seed);
        std::vector<int> half(p.PermutationTable().begin(), p.PermutationTable().begin() + 256);
        std::sort(half.begin(), half.end());
        repeats = std::adjacent_find(half.begin(), half.end()) != half.end();
    }
    EXPECT_TRUE(repeats);
    EXPECT_EQ(PerlinNoise(77u).PermutationTable(), PerlinNoise(77u).PermutationTable());
    EXPECT_NE(PerlinNoise(77u).PermutationTable(), PerlinNoise(78u).PermutationTable());
}

TEST(PerlinNoise, ValuesAtPointsLatticeAndNegativeCoordinates) {
    const PerlinNoise seeded(7777u);
    // Values from an independent implementation.
    EXPECT_EQ(seeded.Noise(0.3, 0.7, 0.2), -0.2023261696);
    EXPECT_EQ(seeded.Noise(-1.75, -2.6, 0.9), 0.10379999999999989);
    EXPECT_EQ(seeded.Noise(12.37, 3.11, 7.77), 0.26876440933542967);
    EXPECT_EQ(PerlinNoise().Noise(0.3, 0.7, 0.2), 0.14232069120000002);
    EXPECT_EQ(PerlinNoise().Noise(1.5, 2.25, 3.75), 0.255615234375);

    // At whole coordinates the offset to the chosen corner is zero on all three axes, so its
    // gradient product is 0 whatever the seed. Negative coordinates and 300, beyond the table's
    // 256 entries, must follow this as well.
    for (double x : {-3.0, 0.0, 1.0, 17.0, 300.0})
        for (double y : {-1.0, 0.0, 4.0}) EXPECT_EQ(seeded.Noise(x, y, 2.0), 0.0) << x << "," << y;

    // At x = -0.5 the lattice cell is X = 0 (truncation) and the fade clamps fx = -0.5 to 0, so the value is
    // the y/z blend of the x = 0 corners: the same as at x = 0 with the corner offset -0.5 along x.
    const double v = seeded.Noise(-0.5, 0.25, 0.5);
    // The share of the corner at (0, j, k): its gradient times the offset (-0.5, 0.25 - j, 0.5 -
    // k). The sum is grouped as x plus y, then z, because the result is compared exactly.
    const auto n = [&](int j, int k) {
        const auto& g = seeded.GetPermutationTableVector(0, j, k);
        return (g.x * -0.5 + g.y * (0.25 - j)) + g.z * (0.5 - k);
    };
    // The default fade is SmoothStep: sv is 0.15625 and sw is 0.5. The blend then runs along y
    // first and z second.
    const double sv = Interpolate::SmoothStep(0.25), sw = Interpolate::SmoothStep(0.5);
    const double expected =
        Interpolate::Linear(Interpolate::Linear(n(0, 0), n(1, 0), sv), Interpolate::Linear(n(0, 1), n(1, 1), sv), sw);
    EXPECT_EQ(v, expected);

    // With one octave the frequency and amplitude factors have no effect, because the sum is
    // divided by the total weight, here 1.
    EXPECT_EQ(seeded.NoiseOctaves(0.3, 0.7, 0.2, 1, 2.0, 0.3), seeded.Noise(0.3, 0.7, 0.2));
    // The second octave samples at doubled coordinates with weight 0.5, and the total is divided
    // by 1 + 0.5.
    EXPECT_EQ(seeded.NoiseOctaves(0.3, 0.7, 0.2, 2, 2.0, 0.5),
              (seeded.Noise(0.3, 0.7, 0.2) + 0.5 * seeded.Noise(0.6, 1.4, 0.4)) / 1.5);
    // No octaves means a zero sum over a zero weight, so callers must ask for at least one to get
    // a number.
    EXPECT_TRUE(std::isnan(seeded.NoiseOctaves(0.3, 0.7, 0.2, 0, 2.0, 0.5)));

    // A period of 0 turns the tiling off.
    EXPECT_EQ(seeded.NoiseTiled(0.3, 0.7, 0.2, 0), seeded.Noise(0.3, 0.7, 0.2));
    // Wrapping at 256 changes nothing, since lattice coordinates are already masked to 0 ... 255.
    EXPECT_EQ(seeded.NoiseTiled(3.3, 4.7, 1.2, 256), seeded.Noise(3.3, 4.7, 1.2));
    EXPECT_THROW(seeded.GetPermutationTableVector(-1, 0, 0), std::out_of_range);
}

TEST(OtherNoise, SimpleSmoothAndWorley) {
    Nymra::Random::Noise::SimpleNoise simple(5u);
    // Each sample is the first draw of a fresh generator seeded with the noise seed plus the hash
    // of the point; the unsigned sum wraps. Nothing is kept between calls, so asking twice gives
    // the same value.
    Nymra::Random::Random r(5u + Nymra::Random::Seed::CreateFromPoint(1.0, 2.0, 3.0));
    EXPECT_EQ(simple.Noise(1.0, 2.0, 3.0), r.NextDouble());
    EXPECT_EQ(simple.Noise(1.0, 2.0, 3.0), simple.Noise(1.0, 2.0, 3.0));

    Nymra::Random::Noise::SmoothNoise smooth(5u);
    EXPECT_EQ(smooth.Noise(1.0, 2.0, 3.0), simple.Noise(1.0, 2.0, 3.0)) << "at a lattice point: the corner";
    const double between = smooth.Noise(1.5, 2.0, 3.0);
    // Halfway between two lattice points the fade is 0.5, so the result is the plain average of
    // the two corners.
    EXPECT_EQ(between, Interpolate::Linear(simple.Noise(1.0, 2.0, 3.0), simple.Noise(2.0, 2.0, 3.0), 0.5));
    EXPECT_EQ(smooth.NoiseOctaves(1.5, 2.0, 3.0, 1, 2.0, 0.5), between);

    Nymra::Random::Noise::WorleyNoise worley(9u);
    for (double x : {0.1, 2.7, -3.3}) {
        const double v = worley.Noise(x, 1.9, 2.0);
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
        EXPECT_EQ(worley.Noise(x, 1.9, 0.0), 1.0) << "radius 0 gives 1 off the feature points";
        const double v3 = worley.Noise(x, 1.9, 0.4, 3.0);
        EXPECT_GE(v3, 0.0);
        EXPECT_LE(v3, 1.0);
    }
    // The nearest feature point of the cell itself: at it the distance is 0.
    Nymra::Random::Random cell(9u + Nymra::Random::Seed::CreateFromPoint(0.0, 0.0, 0.5));
    // x must be drawn before y, since the two draws come from one sequence. Swapping them would
    // give a different point, where the distance is not 0.
    const double px = cell.NextDouble(), py = cell.NextDouble();
    EXPECT_EQ(worley.Noise(px, py, 1.0), 0.0);
}

TEST(PerlinNoise, APlaneOfSamplesEqualsTheSamplesOneByOne) {
    const Nymra::Random::Noise::PerlinNoise seeded(12345u);
    // Uses a different fade, so a plane routine that ignores the supplied function and always uses
    // the default would be caught.
    const Nymra::Random::Noise::PerlinNoise smoother(7u, [](double t) { return Nymra::Interpolate::SmootherStep(t); });
    // Lattice points, fractions, negative and large coordinates.
    const std::vector<double> xs{0.0, 0.2, 1.0, 1.75, -2.5, 3.999, 300.125};
    const std::vector<double> ys{0.0, 0.5, -0.75, 9.1};
    for (const auto* noise : {&seeded, &smoother})
        for (double z : {0.5, 0.0, -3.25}) {
            // The caller provides the output, one value per pair of coordinates, 7 * 4 = 28 here.
            // x runs fastest: ys[1] with xs[2] lands at 1 * 7 + 2 = 9.
            std::vector<double> plane(xs.size() * ys.size());
            noise->NoisePlane(xs.data(), static_cast<int>(xs.size()), ys.data(), static_cast<int>(ys.size()), z,
                              plane.data());
            for (std::size_t i = 0; i < ys.size(); ++i)
                for (std::size_t j = 0; j < xs.size(); ++j)
                    EXPECT_EQ(plane[i * xs.size() + j], noise->Noise(xs[j], ys[i], z))
                        << xs[j] << " " << ys[i] << " " << z;
        }
}
