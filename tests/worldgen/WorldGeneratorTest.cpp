// Cell streams (cached and literal) and island shaping.
#include <gtest/gtest.h>

#include <set>

#include "worldgen/Random.h"
#include "worldgen/Seed.h"
#include "worldgen/WorldGenerator.h"

using WorldGeneration::Cell;
using WorldGeneration::TerrainGradient;
using WorldGeneration::WorldGenerator;

namespace {
// With sea at 0.0 and land at 1.0, a value of exactly 0 is sea and anything above it up to 1 is
// land. The shaping tests rely on this split when they count land cells.
TerrainGradient GameGradient() {
    TerrainGradient g;
    g.AddLayer("land", 1.0);
    g.AddLayer("sea", 0.0);
    return g;
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// Sets the stream mode for one scope. The mode is static and so shared by all generators; the
// destructor puts back Cached, not the mode found on entry, so that tests after an early exit
// still run in Cached.
struct StreamModeGuard {
    explicit StreamModeGuard(WorldGenerator::StreamMode mode) { WorldGenerator::SetStreamMode(mode); }
    ~StreamModeGuard() { WorldGenerator::SetStreamMode(WorldGenerator::StreamMode::Cached); }
};

std::size_t LandCount(const WorldGeneration::IslandGenerator& g) { return g.LandCells().size(); }
} // namespace

TEST(WorldGenerator, CellStreams) {
    const WorldGenerator gen(2024u);
    // Values from an independent implementation.
    const int expected[] = {508, 495, 663, 132, 366};
    for (std::uint32_t i = 0; i < 5; ++i) EXPECT_EQ(gen.GetRandomIntFromCell(4, -2, 0, 1000, i), expected[i]);
    // An integer draw is not the double draw scaled up: index 0 of this cell gives 508 out of 1000
    // above, but 0.551 here.
    EXPECT_EQ(gen.GetRandomDoubleFromCell(Cell{4, -2}, 0.0, 1.0, 0), 0.5510236389355323);
    EXPECT_EQ(gen.GetRandomDoubleFromCell(4, -2, 0.0, 1.0, 1), 0.4751671793579979);

    // Index i is the (i + 1)-th value of one stream seeded with CreateFromPoint(x, y, 0.5) x seed.
    Nymra::Random::Random r(Nymra::Random::Seed::CreateFromPoint(7.0, 3.0, 0.5) * 2024u);
    // Each call on r uses up one value of the stream, whatever its form or bounds. These lines
    // must therefore stay in index order, 0 to 3, or the two sides compare different draws.
    EXPECT_EQ(gen.GetRandomIntFromCell(7, 3, 0), r.NextInt());
    EXPECT_EQ(gen.GetRandomIntFromCell(7, 3, 10, 20, 1), r.NextInt(10, 20));
    EXPECT_EQ(gen.GetRandomDoubleFromCell(7, 3, -2.0, 2.0, 2), r.NextDouble(-2.0, 2.0));
    EXPECT_EQ(gen.GetRandomIntFromCell(Cell{7, 3}, 3), r.NextInt());

    for (std::uint32_t i = 0; i < 200; ++i) {
        // The upper bound is exclusive, so bounds 0 and 1 leave 0 as the only result, and bounds 2
        // and 6 give 2 to 5.
        ASSERT_EQ(gen.GetRandomIntFromCell(1, 9, 0, 1, i), 0);
        ASSERT_EQ(gen.GetRandomIntFromCell(1, 9, 3, 3, i), 0) << "equal bounds give 0, not 3";
        const int v = gen.GetRandomIntFromCell(1, 9, 2, 6, i);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
    }
    EXPECT_NE(WorldGenerator(2025u).GetRandomIntFromCell(4, -2, 0), gen.GetRandomIntFromCell(4, -2, 0));
    EXPECT_EQ(WorldGenerator(2024u).GetRandomIntFromCell(4, -2, 0), gen.GetRandomIntFromCell(4, -2, 0));
}

TEST(WorldGenerator, CachedStreamsEqualLiteralStreamsOnManyDraws) {
    // A mixed pattern of cells and indices: forward runs, repeats, jumps back and far ahead, several forms.
    struct Draw {
        int x, y;
        std::uint32_t index;
        // Selects the call in run below: 0 is the unbounded integer, 1 the bounded integer, 2 the
        // double.
        int form;
    };
    std::vector<Draw> draws;
    // The fixed seed makes the 4000 draws the same on every run, so a mismatch can be reproduced.
    Nymra::Random::Random pick(1u);
    for (int n = 0; n < 4000; ++n) {
        // Six cells, from (-3, 0) to (2, 10), share all the draws, so each is revisited many times
        // with indices in no fixed order.
        const int cell = pick.NextInt(0, 6);
        const int mode = pick.NextInt(0, 4);
        std::uint32_t index = static_cast<std::uint32_t>(pick.NextInt(0, 3000));
        // Mode 0 steps one past the previous draw and mode 1 repeats its index, while modes 2 and
        // 3 keep the random index. The previous draw may belong to another cell, so a forward run
        // can also cross cells.
        if (mode == 0 && !draws.empty()) index = draws.back().index + 1;
        if (mode == 1 && !draws.empty()) index = draws.back().index;
        draws.push_back({cell - 3, 2 * cell, index, pick.NextInt(0, 3)});
    }
    // Replays the same list in the given mode. The generator is created inside, so nothing it
    // holds passes from one mode to the other. Integers are stored as doubles, which hold every
    // 32-bit value exactly, so the final comparison loses nothing.
    const auto run = [&](WorldGenerator::StreamMode mode) {
        const StreamModeGuard guard(mode);
        const WorldGenerator gen(987654321u);
        std::vector<double> values;
        for (const Draw& d : draws) {
            if (d.form == 0) values.push_back(gen.GetRandomIntFromCell(d.x, d.y, d.index));
            if (d.form == 1) values.push_back(gen.GetRandomIntFromCell(d.x, d.y, -50, 77, d.index));
            if (d.form == 2) values.push_back(gen.GetRandomDoubleFromCell(d.x, d.y, 0.25, 9.5, d.index));
        }
        return values;
    };
    EXPECT_EQ(run(WorldGenerator::StreamMode::Cached), run(WorldGenerator::StreamMode::Literal));
}

TEST(WorldGenerator, ShapesIslandsWithAnExactLandCount) {
    const WorldGenerator gen(31337u);
    auto island = gen.GenerateIslandFromCell(-5, -5, GameGradient(), 5.5, 45);
    // The grid reaches 5 whole cells to each side of the centre for a radius of 5.5, hence 2 x 5 +
    // 1 = 11 cells across and 121 in all.
    EXPECT_EQ(island.Width(), 11);
    EXPECT_EQ(island.Height(), 11);
    EXPECT_EQ(LandCount(island), 45u);
    for (const Cell& c : island.Cells()) {
        const double v = island.GetNormalizedCellValue(c);
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
    }

    // The same seed and cell give the same island; the next seed a different one.
    auto again = WorldGenerator(31337u).GenerateIslandFromCell(Cell{-5, -5}, GameGradient(), 5.5, 45);
    auto other = WorldGenerator(31338u).GenerateIslandFromCell(Cell{-5, -5}, GameGradient(), 5.5, 45);
    // Sameness has to hold for every cell, while one differing cell is enough to tell the two
    // seeds apart.
    bool same = true, differs = false;
    for (const Cell& c : island.Cells()) {
        same = same && island.GetNormalizedCellValue(c) == again.GetNormalizedCellValue(c);
        differs = differs || island.GetNormalizedCellValue(c) != other.GetNormalizedCellValue(c);
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);

    // A desired count of N - 1 or more is treated as N - 2.
    const auto n2 = gen.GenerateIslandFromCell(3, 4, GameGradient(), 5.5, 119);
    // N is 121 here, so 120 is the first count to be cut and 500 lies far beyond the grid; both
    // must match the island made with 119, cell by cell.
    for (int desired : {120, 500}) {
        const auto capped = gen.GenerateIslandFromCell(3, 4, GameGradient(), 5.5, desired);
        for (const Cell& c : n2.Cells()) ASSERT_EQ(capped.GetNormalizedCellValue(c), n2.GetNormalizedCellValue(c));
    }
    // Small counts are met exactly too, and 0 gives an island with no land at all rather than an
    // error.
    for (int desired : {0, 1, 17})
        EXPECT_EQ(LandCount(gen.GenerateIslandFromCell(3, 4, GameGradient(), 5.5, desired)),
                  static_cast<std::size_t>(desired));

    // The double radius, not R, divides: 5.9 gives the same 11 x 11 grid with other values.
    auto wider = gen.GenerateIslandFromCell(-5, -5, GameGradient(), 5.9, 45);
    EXPECT_EQ(wider.Width(), 11);
    EXPECT_EQ(LandCount(wider), 45u);
    EXPECT_EQ(gen.GenerateIslandFromCell(0, 0, GameGradient(), 1.0, 3).Width(), 3);

    // Land above the threshold becomes (v - T) / (1 - T) in (0, 1]; the highest cell reaches 1.
    double highest = 0.0;
    for (const Cell& c : island.Cells()) highest = std::max(highest, island.GetNormalizedCellValue(c));
    EXPECT_EQ(highest, 1.0);
}

TEST(WorldGenerator, ShapingWithoutCountAndWithSlope) {
    const WorldGenerator gen(5u);
    // Without a count the threshold is the sea level: every faded value above 0 is land.
    auto free = gen.GenerateIslandFromCell(0, 0, GameGradient(), 4.0);
    EXPECT_GT(LandCount(free), 0u);
    // A gentler shore raises water values towards the sea level but keeps the same cells as land.
    auto sloped = gen.GenerateIslandFromCell(0, 0, GameGradient(), 4.0, 30, 0.5);
    // The same cell and count without a slope factor, as the yardstick: the slope may alter
    // values, but not which cells are land.
    auto plain = gen.GenerateIslandFromCell(0, 0, GameGradient(), 4.0, 30);
    EXPECT_EQ(LandCount(sloped), LandCount(plain));
    EXPECT_NEAR(static_cast<double>(LandCount(plain)), 30.0, 1.0);
    for (const Cell& c : plain.Cells()) EXPECT_EQ(plain.IsCellLand(c), sloped.IsCellLand(c));
    // The type of the fifth argument picks the overload: 2.0 is a slope factor without a count,
    // whereas the integer 30 above is a count. The radius 4.0 gives 2 x 4 + 1 = 9 cells across.
    auto slopeOnly = gen.GenerateIslandFromCell(0, 0, GameGradient(), 4.0, 2.0);
    EXPECT_EQ(slopeOnly.Width(), 9);
}

TEST(WorldGenerator, ValidationTextsAndOrder) {
    const WorldGenerator gen(1u);
    const auto g = GameGradient();
    EXPECT_EQ(ErrorOf([&] { gen.GenerateIslandFromCell(0, 0, g, 0.9); }), "Error, maxRadius cannot be less than 1.");
    // Several arguments are wrong at once here, which fixes the order of the checks: radius first,
    // then count, then slope.
    EXPECT_EQ(ErrorOf([&] { gen.GenerateIslandFromCell(0, 0, g, 0.9, -1, 0.0); }),
              "Error, maxRadius cannot be less than 1.");
    EXPECT_EQ(ErrorOf([&] { gen.GenerateIslandFromCell(0, 0, g, 2.0, -1, 0.0); }),
              "Error, desiredTileCount cannot be negative");
    EXPECT_EQ(ErrorOf([&] { gen.GenerateIslandFromCell(0, 0, g, 2.0, -3); }),
              "Error, desiredTileCount cannot be negative");
    EXPECT_EQ(ErrorOf([&] { gen.GenerateIslandFromCell(0, 0, g, 2.0, 4, 0.0); }),
              "Error, shorelineSlopeFactor must be greater than 0.");
    // As a double, -0.5 is taken for a slope factor and gets the slope message; the integer -3
    // above is taken for a count.
    EXPECT_EQ(ErrorOf([&] { gen.GenerateIslandFromCell(0, 0, g, 2.0, -0.5); }),
              "Error, shorelineSlopeFactor must be greater than 0.");
    EXPECT_THROW(gen.GenerateIslandFromCell(Cell{0, 0}, g, 0.5), std::invalid_argument);
}
