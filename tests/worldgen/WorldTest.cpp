// The assembled world: recipe, ring placement, start area, ocean pass, regeneration and determinism.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/NaturalFeaturesData.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/Truncate.h"
#include "worldgen/World.h"
#include "worldgen/WorldDump.h"

namespace {
// Gives each test an empty map and exploration state. Map, Exploration and World are static, so
// without the clearing before and after, tiles and explored positions of one test would show up in
// the next.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        World::ClearAll();
    }
    // Leaves World alone on purpose of its callers: after Generate and Reset the map is empty, but
    // World::Generator still holds the seed, which the ocean and validation tests draw from.
    static void Reset() {
        Map::ClearAll();
        Exploration::ClearAll();
    }
    static void Generate(std::uint32_t seed) {
        Reset();
        World::Generate(seed);
    }
    static const MapTile& TileAt(int x, int y) {
        const MapTile* tile = Map::GetMapTile(GridPos{x, y, 0});
        // A missing tile ends the test with an exception instead of a null dereference, so callers
        // can use the reference without a check.
        if (tile == nullptr) throw std::runtime_error("no tile");
        return *tile;
    }
    static std::string FeatureAt(int x, int y) {
        // An empty text stands for a tile without a natural feature.
        const auto& feature = TileAt(x, y).NaturalFeature();
        return feature ? feature->Type() : "";
    }
};

std::uint64_t Fnv1a64(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // The unsigned char keeps bytes above 127 from being sign-extended before the XOR. The product
    // wraps modulo 2^64, which is well defined for an unsigned type and part of the hash.
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}
} // namespace

TEST_F(WorldTest, EveryWorldKeepsTheStartAreaRules) {
    // The list holds both ends of the 32-bit range and 2147483648, the first seed that no longer
    // fits a signed integer, next to ordinary ones.
    for (std::uint32_t seed : {0u, 1u, 2u, 3u, 6u, 7u, 99u, 12345u, 777777u, 2147483648u, 4294967295u}) {
        SCOPED_TRACE(seed);
        Generate(seed);
        // One starting island plus rings of 7, 12 and 15. The list keeps that order: index 0 is
        // the start, 1 to 7 the first ring, 8 to 19 the second and 20 to 34 the third.
        ASSERT_EQ(World::Islands().size(), 35u);
        EXPECT_EQ(Map::TileCount(), 51u * 51u) << "the ocean fills the square";

        const GridPos s = World::StartPosition();
        const Island& start = *World::Islands().front();
        EXPECT_TRUE(start.IsStartingIsland());
        EXPECT_EQ(start.StartPosition(), s);
        // The start position must itself be a land cell of the starting island.
        EXPECT_NE(std::find(start.SortedCells().begin(), start.SortedCells().end(), s), start.SortedCells().end());
        const auto& d = start.IslandData();
        EXPECT_EQ(std::vector<int>({d.TileCount(), d.StoneCount(), d.GrassCount(), d.DirtCount(), d.ForestCount(),
                                    d.MountainCount(), d.OilCount(), d.MaxLandMasses()}),
                  std::vector<int>({45, 10, 16, 4, 6, 4, 0, 1}));
        EXPECT_EQ(start.IslandGen().LandCells().size(), 45u);
        // The shore is land next to water (a side, not a corner); the outline is water next to land.
        const auto isLand = [&](GridPos p) {
            return std::find(start.SortedCells().begin(), start.SortedCells().end(), p) != start.SortedCells().end();
        };
        const auto sides = [](GridPos p) {
            return std::vector<GridPos>{{p.x - 1, p.y, 0}, {p.x + 1, p.y, 0}, {p.x, p.y - 1, 0}, {p.x, p.y + 1, 0}};
        };
        EXPECT_FALSE(start.EdgeCells().empty());
        for (const GridPos& p : start.EdgeCells()) {
            const auto around = sides(p);
            EXPECT_TRUE(isLand(p) && !std::all_of(around.begin(), around.end(), isLand));
        }
        EXPECT_FALSE(start.OutlineCells().empty());
        for (const GridPos& p : start.OutlineCells()) {
            const auto around = sides(p);
            EXPECT_TRUE(!isLand(p) && std::any_of(around.begin(), around.end(), isLand));
        }

        // The whole 5 x 5 square around the start must be land, the same condition that Validate
        // demands of a starting island's shape.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) EXPECT_NE(TileAt(s.x + dx, s.y + dy).Type(), "ocean") << dx << "," << dy;

        int stones = 0, grasses = 0, forests = 0;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const MapTile& tile = TileAt(s.x + dx, s.y + dy);
                EXPECT_TRUE(tile.Explored());
                EXPECT_TRUE(Exploration::IsExplored(tile.Position()));
                // The centre is left out of the stone count but not out of the grass count. As the
                // centre is grass, at least five grasses means at least four among the eight
                // neighbours.
                if (tile.Type() == "stone" && (dx != 0 || dy != 0)) ++stones;
                if (tile.Type() == "grass") ++grasses;
                if (FeatureAt(s.x + dx, s.y + dy) == "forest") ++forests;
            }
        }
        EXPECT_EQ(TileAt(s.x, s.y).Type(), "grass");
        EXPECT_EQ(stones, 2);
        EXPECT_GE(grasses, 5);
        EXPECT_EQ(forests, 2);
        EXPECT_EQ(Exploration::ExploredTiles().size(), 9u);
        // The fringe holds the tiles that share a side with the explored 3 x 3 block: three on
        // each of four sides, 12 in all. With the corners it would be 16.
        EXPECT_EQ(Exploration::Fringe().size(), 12u);

        int explored = 0, oceanDeposits = 0;
        for (const auto& tile : Map::Tiles()) {
            // Counts over the whole map, so that an explored flag set anywhere outside the 3 x 3
            // block is caught as well.
            explored += tile->Explored() ? 1 : 0;
            const std::string feature = tile->NaturalFeature() ? tile->NaturalFeature()->Type() : "";
            const GridPos p = tile->Position();
            if (feature == "ocean deposit") {
                ++oceanDeposits;
                EXPECT_EQ(tile->Type(), "ocean");
                // Corners count as touching here, unlike for shore and outline. At the edge of the
                // map some neighbours have no tile, and those are passed over.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (const MapTile* next = Map::GetMapTile(GridPos{p.x + dx, p.y + dy, 0})) {
                            EXPECT_EQ(next->Type(), "ocean")
                                << "an ocean deposit touches land at " << p.x << "," << p.y;
                        }
            }
            if (feature == "forest") {
                EXPECT_TRUE(tile->Type() == "grass" || tile->Type() == "dirt");
            }
            if (feature == "mountain") {
                EXPECT_EQ(tile->Type(), "stone");
            }
            if (feature == "deposit") {
                EXPECT_NE(tile->Type(), "ocean");
            }
        }
        EXPECT_EQ(explored, 9);
        EXPECT_GT(oceanDeposits, 0);
    }
}

TEST_F(WorldTest, IslandRecipe) {
    for (std::uint32_t seed : {5u, 6u, 7u}) {
        Generate(seed);
        // A first-ring island with r = 3 draws its tile count from floor(10.5) ... ceil(13.5) - 1.
        for (int k = 0; k < 7; ++k) {
            const Island::Data d = World::IslandRecipe(k, 3.0, 0.2, 0, 0.1, 2);
            EXPECT_GE(d.TileCount(), 10);
            EXPECT_LE(d.TileCount(), 13);
            // Mountains stand on stone tiles, so a recipe with more mountains than stones could
            // not be carried out.
            EXPECT_LE(d.MountainCount(), d.StoneCount());
            EXPECT_LE(d.OilCount(), 2);
            EXPECT_EQ(d.MaxLandMasses(), 10);
            EXPECT_EQ(d.Radius(), 3.0);
        }
        // Draw index 2 is read as a double (frac) and as an integer (stone), and the recipe is the same for
        // the second and third ring's islands with the same k.
        const auto& islands = World::Islands();
        // Twelve is the size of the second ring; the third ring has three more islands, which have
        // no partner to compare with.
        for (int k = 0; k < 12; ++k) {
            const Island::Data& second = islands[static_cast<std::size_t>(8 + k)]->IslandData();
            const Island::Data& third = islands[static_cast<std::size_t>(20 + k)]->IslandData();
            EXPECT_EQ(second.TileCount(), third.TileCount());
            EXPECT_EQ(second.OilCount(), third.OilCount());
            EXPECT_EQ(second.Radius(), third.Radius());
            const auto& gen = World::Generator();
            // The draws come from cell (k, k), with no ring number in it. That is why islands of
            // both rings with the same k agree.
            const WorldGeneration::Cell c{k, k};
            // With 10 tiles and a drawn fraction of 0.62, land is 6.2 rounded up, so 7. The stone
            // limit is then 7 x 0.4 = 2.8 rounded up, so 3, and as it is exclusive the stone count
            // is 1 or 2.
            const int land = Nymra::CeilToInt32(gen.GetRandomDoubleFromCell(c, 0.55, 0.7, 2) * second.TileCount());
            EXPECT_EQ(second.StoneCount(), gen.GetRandomIntFromCell(c, 1, Nymra::CeilToInt32(land * 0.4), 2));
            EXPECT_EQ(second.GrassCount() + second.DirtCount() + second.StoneCount(), land);
        }
    }
}

TEST_F(WorldTest, OuterRingsMoveOutwardUntilClear) {
    bool sawMove = false;
    for (std::uint32_t seed : {3u, 12345u, 4242u}) {
        Generate(seed);
        const auto& islands = World::Islands();
        const auto& gen = World::Generator();
        for (std::size_t idx = 8; idx < islands.size(); ++idx) {
            const bool second = idx < 20;
            const int count = second ? 12 : 15;
            // Turns the list index into the place within the ring: index 8 and index 20 both give
            // k = 0.
            const int k = static_cast<int>(idx) - (second ? 8 : 20);
            // Each ring is turned by an angle of its own from cell (-1, -1): draw 0 for the first
            // ring, 1 for the second, 2 for the third. Its islands then follow at equal angles, 2
            // pi / 12 or 2 pi / 15 apart.
            const double a = gen.GetRandomDoubleFromCell(-1, -1, 0.0, World::TwoPi, second ? 1 : 2);
            const double theta = a + (k * World::TwoPi) / count;
            const double r = islands[idx]->IslandData().Radius();
            // Draws 0 to 6 of cell (3, 3) belong to the first ring, so the outer rings start at 7.
            // Both use k + 7, so equal k means equal radius.
            EXPECT_EQ(r, gen.GetRandomDoubleFromCell(3, 3, 3.0, 5.5, static_cast<std::uint32_t>(k + 7)));
            const auto collides = [&](GridPos candidate) {
                // Only islands earlier in the list count, so a position depends on the order in
                // which the islands are placed.
                for (std::size_t j = 0; j < idx; ++j) {
                    const GridPos d = candidate - islands[j]->Position();
                    // Two islands collide when their radii add up to more than the distance of
                    // their centres; exactly touching is still clear. The root is taken in single
                    // precision, and a double here could decide a nearly touching pair the other
                    // way.
                    if (r + islands[j]->IslandData().Radius() > std::sqrt(static_cast<float>(d.x * d.x + d.y * d.y)))
                        return true;
                }
                return false;
            };
            // Walk the direction one step at a time: every earlier candidate collides, the island's does not.
            GridPos found{9999, 9999, 0};
            // The first candidate lies at r + 9.5, so 12.5 from the centre for r = 3. If no step
            // is clear, found keeps its position far off the map and the comparison after the loop
            // fails.
            for (int step = 4; step < 60; ++step) {
                const double t = r + 5.5 + step;
                // Each candidate is rounded afresh from the exact direction, so rounding errors do
                // not add up along the way.
                const GridPos candidate{Nymra::RoundAwayFromZero(std::cos(theta) * t),
                                        Nymra::RoundAwayFromZero(std::sin(theta) * t), 0};
                if (!collides(candidate)) {
                    found = candidate;
                    sawMove = sawMove || step > 4;
                    break;
                }
            }
            EXPECT_EQ(islands[idx]->Position(), found) << "island " << idx;
        }
        // The first ring has no overlap test: its islands sit at r + 5.5.
        const double a0 = gen.GetRandomDoubleFromCell(-1, -1, 0.0, World::TwoPi, 0);
        for (int k = 0; k < 7; ++k) {
            // The draw lies from 3.0 up to 6.0, which puts the first ring between 8.5 and 11.5
            // from the centre before rounding.
            const double d = gen.GetRandomDoubleFromCell(3, 3, 3.0, 6.0, static_cast<std::uint32_t>(k)) + 5.5;
            const double theta = a0 + (k * World::TwoPi) / 7;
            EXPECT_EQ(islands[static_cast<std::size_t>(1 + k)]->Position(),
                      (GridPos{Nymra::RoundAwayFromZero(std::cos(theta) * d),
                               Nymra::RoundAwayFromZero(std::sin(theta) * d), 0}));
        }
    }
    // Guards the test itself: if every island fitted at its first candidate, the stepping outward
    // would never have been exercised.
    EXPECT_TRUE(sawMove) << "no island needed more than one step outward";
}

TEST_F(WorldTest, OceanPassDrawsOnlyOnOpenWater) {
    Generate(4u);
    // Clears the tiles but keeps the generator of seed 4, so the ocean pass below runs on a map
    // with one known land tile.
    Reset();
    ASSERT_NE(Map::SetTerrainTile(GridPos{0, 0, 0}, "grass", 0), nullptr);
    World::Ocean(GridPos{-3, 0, 0}, GridPos{3, 0, 0});
    // Open water draws with a running index; the neighbours of the land tile draw nothing.
    const int xs[] = {-3, -2, 2, 3};
    std::uint32_t j = 0;
    for (int x : xs) {
        // The index advances once per open-water tile, so x = -3, -2, 2, 3 read draws 0, 1, 2, 3.
        // Had -1 and 1 used up draws, x = 2 would read a later one. The values 0 to 30 out of 0 to
        // 999 make a deposit, 31 chances in 1000.
        const bool deposit = World::Generator().GetRandomIntFromCell(10, 2, 0, 1000, j++) <= 30;
        EXPECT_EQ(FeatureAt(x, 0), deposit ? "ocean deposit" : "") << x;
    }
    EXPECT_EQ(FeatureAt(-1, 0), "");
    EXPECT_EQ(FeatureAt(1, 0), "");
    EXPECT_EQ(TileAt(0, 0).Type(), "grass") << "existing tiles are kept";
    EXPECT_EQ(TileAt(1, 0).Type(), "ocean");

    // Positions outside the square get no tile.
    Reset();
    World::Ocean(GridPos{24, 24, 0}, GridPos{27, 24, 0});
    // The map ends at 25, so of x = 24 to 27 only 24 and 25 receive a tile.
    EXPECT_EQ(Map::TileCount(), 2u);
}

TEST_F(WorldTest, InvalidIslandsAreRejectedAndRegenerated) {
    // Seed 0's first starting-island shape fails validation; the replacement is valid.
    Generate(0u);
    const Island& start = *World::Islands().front();
    // Two attempts mean one rejected shape and one replacement; a seed whose first shape passes,
    // like seed 4 below, reports 1.
    EXPECT_EQ(start.ShapeAttempts(), 2);
    Generate(4u);
    EXPECT_EQ(World::Islands().front()->ShapeAttempts(), 1);

    // Validation on hand-made shapes (the island itself is made on a cleared map).
    Reset();
    // The last number of the recipe is the allowed count of land masses: 1 for this starting
    // island, 10 for the ring island at the end.
    Island island(GridPos{0, 0, 0}, Island::Data(45, 10, 16, 4, 6, 4, 0, 5.5, 1), true);
    Reset();
    WorldGeneration::TerrainGradient gradient;
    gradient.AddLayer("land", 1.0);
    gradient.AddLayer("sea", 0.0);
    // Builds a generator from a drawing, where # is 0.5 and so land, and any other character is
    // 0.0 and so sea.
    const auto shape = [&](const std::vector<std::string>& rows) {
        std::vector<std::vector<double>> values;
        for (const auto& row : rows) {
            std::vector<double> line;
            for (char c : row) line.push_back(c == '#' ? 0.5 : 0.0);
            values.push_back(line);
        }
        return WorldGeneration::IslandGenerator(values, gradient);
    };
    // The upper block is wide enough for the 5 x 5 square, so only the lone cell in the last row,
    // cut off by a row of water, can cause the rejection.
    auto twoMasses = shape({"#######", "#######", "#######", "#######", "#######", ".......", "#......"});
    EXPECT_FALSE(island.Validate(twoMasses));
    // The reverse case: one single mass, which passes the count, but only 3 x 3 in size.
    auto noSquare = shape({".........", ".........", ".........", "...###...", "...###...", "...###...", ".........",
                           ".........", "........."});
    EXPECT_FALSE(island.Validate(noSquare)) << "no land cell with a 5 x 5 square of land around it";
    // On a 5 x 5 grid of land the in-grid squares of every cell are all land: 25 candidates.
    auto single = shape({"#####", "#####", "#####", "#####", "#####"});
    EXPECT_TRUE(island.Validate(single));
    const int chosen = World::Generator().GetRandomIntFromCell(2, 1, 0, 24, 0);
    // Candidates are numbered with x running fastest, from the corner at (-5, -5). Candidate 7,
    // for example, is x = 7 % 5 - 5 = -3 and y = 7 / 5 - 5 = -4.
    EXPECT_EQ(island.StartPosition(), (GridPos{chosen % 5 - 5, chosen / 5 - 5, 0}));

    Island ring(GridPos{12, 0, 0}, Island::Data(10, 2, 3, 2, 1, 1, 1, 3.0, 10), false);
    EXPECT_TRUE(ring.Validate(twoMasses)) << "up to ten masses are allowed on the rings";
}

TEST_F(WorldTest, DumpHashesAreFixed) {
    // Hashes (FNV-1a, 64 bits) of the dumps of the independent implementation in reference/world_reference.py:
    // any change to a generated world fails here.
    const std::pair<std::uint32_t, std::uint64_t> expected[] = {
        {0u, 0xb16696f0e53312d3ull},          {1u, 0x4bd674be9b57af4eull},          {12345u, 0x55b4aab2bd679bf7ull},
        {2147483648u, 0x478bf78f3ea9c9d3ull}, {4294967295u, 0x7501889c97612fb7ull},
    };
    for (const auto& [seed, hash] : expected) {
        const std::string dump = WorldDump::Generate(seed);
        // A hash alone says nothing about what changed, so a failure also prints the first 400
        // characters of the dump.
        EXPECT_EQ(Fnv1a64(dump), hash) << "seed " << seed << "\n" << dump.substr(0, 400);
    }
    const std::string first = WorldDump::Generate(12345u);
    // The inner find gives the end of the first line and the outer one the end of the second, so
    // this compares exactly the two header lines with their line breaks.
    EXPECT_EQ(first.substr(0, first.find('\n', first.find('\n') + 1) + 1), "seed 12345\nstart 0 -1\n");
    // The line breaks at both ends make the search match a whole line, not a piece of a longer
    // one.
    EXPECT_NE(first.find("\nisland 0 0 0 5.5 45 10 16 4 6 4 0 1\n"), std::string::npos);
    EXPECT_NE(first.find("\nisland 1 9 2 3.0678773580742713 11 1 4 2 1 0 0 10\n"), std::string::npos);
    EXPECT_NE(first.find("\ntile -25 -25 ocean - 0\n"), std::string::npos);
}

TEST_F(WorldTest, LiteralStreamsGiveTheSameWorld) {
    const std::string cached = WorldDump::Generate(777u);
    WorldGeneration::WorldGenerator::SetStreamMode(WorldGeneration::WorldGenerator::StreamMode::Literal);
    const std::string literal = WorldDump::Generate(777u);
    // The mode has to be back at Cached before the last check, which generates once more and
    // compares with the first dump.
    WorldGeneration::WorldGenerator::SetStreamMode(WorldGeneration::WorldGenerator::StreamMode::Cached);
    EXPECT_EQ(cached, literal);
    EXPECT_EQ(WorldDump::Generate(777u), cached) << "regenerating in the same process gives the same world";
}
