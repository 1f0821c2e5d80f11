/*
 * Checks how explore points build up and are spent, and how the set of explored tiles, its fringe
 * and the distances of all unexplored tiles stay in step. Exploring a tile updates fringe and
 * distances in place, so the tests compare them with a full rebuild, with a separate breadth-first
 * search and with the same tiles explored one by one. Other tests cover which tiles may be
 * explored, timed exploration, the saved record with its version limits, and the items found on
 * explored tiles. Exploration and Map are static, so tests that make several runs reset them in
 * between.
 */
#include <deque>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "map/MapUtility.h"
#include "persistence/Serializer.h"

TEST_F(ProgressionTest, AccrualRateFollowsTheCurveAndIsExactlyZeroWithoutWorkers) {
    Exploration::SetWorkersCommitted(0);
    // Compared exactly: any tiny rate left over without workers would add up over a long absence.
    EXPECT_EQ(Exploration::ExplorePointsPerSecond(), 0.0);
    struct Case {
        int workers;
        double perHour;
        double tolerance;
    };
    // Ten times the workers bring less than ten times the rate: 1 worker gives 3.3 points an hour
    // and 10 give 11.8.
    for (const Case& c : {Case{1, 3.3, 0.05}, Case{10, 11.8, 0.05}, Case{100, 24.5, 0.05}, Case{1000, 52.2, 0.05},
                          Case{10000, 226.0, 0.5}}) {
        Exploration::SetWorkersCommitted(c.workers);
        EXPECT_NEAR(Exploration::ExplorePointsPerHour(), c.perHour, c.tolerance) << c.workers << " workers";
        EXPECT_EQ(Exploration::ExplorePointsPerHour(), Exploration::ExplorePointsPerSecond() * 3600.0);
    }
}

TEST_F(ProgressionTest, UpdateAccruesUpToTheCapAndNotWithoutWorkers) {
    // A long time without workers must add nothing at all, which a short step might hide.
    Exploration::Update(100000.0f);
    EXPECT_EQ(Exploration::ExplorePointsActual(), 0.0);

    Exploration::SetWorkersCommitted(1000);
    Exploration::Update(60.0f);
    // 1000 workers make about 52.2 points an hour, so a minute gives about 0.87, still below the
    // cap of 2. The next step would bring well over a thousand points and is cut to exactly 2.
    EXPECT_NEAR(Exploration::ExplorePointsActual(), Exploration::RateFor(1000) * 60.0, 1e-9);
    EXPECT_LT(Exploration::ExplorePointsActual(), 2.0);
    Exploration::Update(100000.0f);
    EXPECT_EQ(Exploration::ExplorePointsActual(), 2.0);
    EXPECT_TRUE(Exploration::IsCapped());
    EXPECT_EQ(Exploration::ExplorePoints(), 2);
}

TEST_F(ProgressionTest, AddExplorePointsWithAndWithoutCap) {
    struct Case {
        int start;
        int add;
        bool cap;
        double expected;
    };
    // Without the cap the sum stands, but never below 0: 3 - 10 gives 0. With it, 1 + 5 stops at
    // 2, and points already at or above the cap do not move, so 7 stays 7 even when -1 is added.
    for (const Case& c : {Case{2, 5, false, 7}, Case{1, 5, true, 2}, Case{2, 3, true, 2}, Case{3, -10, false, 0},
                          Case{7, -1, true, 7}, Case{0, 1, true, 1}}) {
        SetPoints(c.start);
        Exploration::AddExplorePoints(c.add, c.cap);
        EXPECT_EQ(Exploration::ExplorePointsActual(), c.expected)
            << "start " << c.start << " add " << c.add << " cap " << c.cap;
    }
    // Above the cap, time adds nothing until the points drop below it again.
    SetPoints(7);
    Exploration::SetWorkersCommitted(10000);
    Exploration::Update(1000.0f);
    EXPECT_EQ(Exploration::ExplorePointsActual(), 7.0);
}

TEST_F(ProgressionTest, FringeAndDistancesUpdatedIncrementallyAgreeWithAFullRebuild) {
    SmallIsland();
    std::set<GridPos> ring;
    // The explored block spans -1 to 1 both ways, so the fringe is the three tiles along each
    // side, twelve in all. The diagonal corners such as (2, 2) share no edge with it and are two
    // steps away.
    for (int i = -1; i <= 1; ++i) ring.insert({GridPos(i, 2), GridPos(i, -2), GridPos(2, i), GridPos(-2, i)});
    EXPECT_EQ(Exploration::Fringe(), ring);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos(0, 2)), 1);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos(2, 2)), 2);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos(0, 4)), 3);
    // Distance is counted in horizontal and vertical steps: 24 + 24 from the block's corner (1,
    // 1).
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos(25, 25)), 48);
    EXPECT_EQ(Exploration::UnexploredDistances.count(GridPos(0, 0)), 0u);

    // The order covers a tile on the fringe, a chain growing outwards, a spot cut off from the
    // rest, and the corner of the map, where neighbours off the square have to be left out.
    for (GridPos p : {GridPos(0, 2), GridPos(0, 3), GridPos(1, 3), GridPos(2, 3), GridPos(2, 4), GridPos(-5, 0),
                      GridPos(25, 25), GridPos(24, 25)})
        Exploration::ForceExplore(p);
    // Both are copied before UpdateFringeTiles, which recalculates the originals in place; without
    // the copies the comparison would set the rebuild against itself.
    const auto incremental = Exploration::UnexploredDistances;
    const auto fringe = Exploration::Fringe();
    Exploration::UpdateFringeTiles();
    EXPECT_EQ(Exploration::UnexploredDistances, incremental);
    EXPECT_EQ(Exploration::Fringe(), fringe);
    EXPECT_EQ(incremental.at(GridPos(25, 24)), 1);
    EXPECT_EQ(incremental.at(GridPos(3, 5)), 2);
    EXPECT_EQ(incremental.at(GridPos(-4, 0)), 1);
}

// Explored in random order (mostly fringe tiles, now and then any tile of the square, explored or not), the
// distances kept up one tile at a time equal a full rebuild and the plain breadth-first distances to the
// explored area, and enumerate in position order.
TEST_F(ProgressionTest, IncrementalDistancesMatchAFullRebuildAfterRandomExploreSequences) {
    constexpr int Side = Map::MaxCoordinate - Map::MinCoordinate + 1;
    // Numbers the square column by column. With coordinates from -25 to 25, Side is 51 and (0, 0)
    // gets 25 x 51 + 25 = 1300. Callers must pass positions inside the square.
    auto slot = [](GridPos p) {
        return static_cast<std::size_t>((p.x - Map::MinCoordinate) * Side + (p.y - Map::MinCoordinate));
    };
    // Per slot of the square: 0 where explored, else the steps to the nearest explored tile.
    auto bfsDistances = [&] {
        // -1 means not reached yet. All explored tiles enter the queue at 0 together, so each
        // other tile gets its distance to the nearest of them.
        std::vector<std::int32_t> distance(Side * Side, -1);
        std::deque<GridPos> queue;
        for (const GridPos& p : Exploration::ExploredTiles()) {
            distance[slot(p)] = 0;
            queue.push_back(p);
        }
        // The front is removed after its neighbours are done, because the body still reads it.
        // Appending to a deque does not invalidate that reference.
        for (; !queue.empty(); queue.pop_front())
            for (const GridPos& q : MapUtility::GetPositionsAdjacent(queue.front()))
                if (Map::WithinBounds(q) && distance[slot(q)] < 0) {
                    // The search moves outwards one step at a time, so the first value a tile gets
                    // is the smallest, and the test for a negative value keeps it from being
                    // overwritten.
                    distance[slot(q)] = distance[slot(queue.front())] + 1;
                    queue.push_back(q);
                }
        return distance;
    };

    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        ResetState();
        SmallIsland();
        std::mt19937 random(seed);
        for (int step = 1; step <= 150; ++step) {
            // A copy, because ForceExplore changes the fringe. It must not be empty for the
            // remainder below; 150 steps cannot fill the 2601 tiles of the square.
            const auto fringe = Exploration::Fringe();
            GridPos next(static_cast<int>(random() % Side) + Map::MinCoordinate,
                         static_cast<int>(random() % Side) + Map::MinCoordinate);
            // About one step in five keeps the random position, which may be far from the explored
            // area or explored already. The others take a random tile of the fringe.
            if (random() % 5 != 0) next = *std::next(fringe.begin(), static_cast<long>(random() % fringe.size()));
            Exploration::ForceExplore(next);
            // Checking every tenth step keeps the searches affordable. Each check ends with a
            // rebuild in place, so the steps between two checks are the stretch over which an
            // error could build up.
            if (step % 10 != 0) continue;

            const std::string label = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            const auto incremental = Exploration::UnexploredDistances;
            const auto incrementalFringe = Exploration::Fringe();
            const std::vector<std::int32_t> expected = bfsDistances();
            // Starts at 0, the value expected of explored tiles. An unexplored tile missing from
            // the distances therefore shows as 0 against a positive number.
            std::vector<std::int32_t> enumerated(Side * Side, 0);
            std::size_t entries = 0;
            std::optional<GridPos> previous;
            for (const auto& [position, distance] : incremental) {
                ASSERT_TRUE(Map::WithinBounds(position) && position.z == 0) << label;
                // Strictly ascending order also rules out the same position coming up twice.
                ASSERT_TRUE(!previous || *previous < position) << label << ": enumerated out of order";
                previous = position;
                enumerated[slot(position)] = distance;
                ++entries;
            }
            ASSERT_EQ(enumerated, expected) << label;
            ASSERT_EQ(entries, incremental.size()) << label;
            // Explored and unexplored tiles together fill the square, with none missing and none
            // in both.
            ASSERT_EQ(entries + Exploration::ExploredCount(), expected.size()) << label;
            std::set<GridPos> expectedFringe;
            for (int x = Map::MinCoordinate; x <= Map::MaxCoordinate; ++x)
                for (int y = Map::MinCoordinate; y <= Map::MaxCoordinate; ++y)
                    if (expected[slot(GridPos(x, y))] == 1) expectedFringe.insert(GridPos(x, y));
            // The fringe has to be exactly the tiles at distance 1, whether or not the map has a
            // tile there.
            ASSERT_EQ(incrementalFringe, expectedFringe) << label;

            Exploration::UpdateFringeTiles();
            ASSERT_EQ(Exploration::UnexploredDistances, incremental) << label;
            ASSERT_EQ(Exploration::Fringe(), incrementalFringe) << label;
        }
    }
}

TEST_F(ProgressionTest, ExplorabilityNeedsScoutingAndBeyondTheCoastSailing) {
    // The ocean square below also covers (0, 0), yet the test counts on land there afterwards, so
    // it depends on PutTiles leaving a tile that is already laid.
    PutTiles(0, 0, 0, 0, "grass");
    PutTiles(-3, -3, 3, 3, "ocean");
    Exploration::ForceExplore(GridPos(0, 0));
    Exploration::ForceExplore(GridPos(2, 0)); // explored ocean
    // The coast tile touches the explored land at (0, 0). The open sea tile touches (2, 0), which
    // is explored but ocean, so scouting alone does not open it.
    const GridPos coast(0, 1), openSea(3, 0), offMap(30, 0);
    EXPECT_FALSE(Exploration::IsExplorable(coast));

    Researches::SetResearchState("scouting", true);
    EXPECT_TRUE(Exploration::IsExplorable(coast));
    EXPECT_TRUE(Exploration::IsExplorable(GridPos(1, 0)));  // touches the explored land tile
    EXPECT_FALSE(Exploration::IsExplorable(openSea));       // touches only explored ocean
    EXPECT_FALSE(Exploration::IsExplorable(GridPos(0, 0))); // explored
    EXPECT_FALSE(Exploration::IsExplorable(offMap));

    Researches::SetResearchState("sailing", true);
    EXPECT_TRUE(Exploration::IsExplorable(openSea));
    EXPECT_FALSE(Exploration::IsExplored(offMap));
    EXPECT_TRUE(Exploration::IsFringeInnerTile(GridPos(0, 0)));
    EXPECT_TRUE(Exploration::IsFringeOuterTile(coast, true));
}

TEST_F(ProgressionTest, ExploreSpendsAPointAndEventsWaitForTheInitialisedSession) {
    SmallIsland();
    std::vector<std::pair<GridPos, bool>> events;
    Exploration::ExploreEvent.Add(this,
                                  [&](const ExploreEventArgs& a) { events.emplace_back(a.Position, a.Explored); });

    EXPECT_FALSE(Exploration::Explore(GridPos(0, 2))); // no point
    SetPoints(2);
    EXPECT_TRUE(Exploration::Explore(GridPos(0, 2)));
    EXPECT_EQ(Exploration::ExplorePoints(), 1);
    EXPECT_TRUE(Exploration::IsExplored(GridPos(0, 2)));
    EXPECT_TRUE(Map::GetMapTile(GridPos(0, 2))->Explored());
    // A second Explore of an explored tile still spends; ForceExplore does nothing.
    EXPECT_TRUE(Exploration::Explore(GridPos(0, 2)));
    EXPECT_EQ(Exploration::ExplorePoints(), 0);
    Exploration::ForceExplore(GridPos(0, 2));
    // Two paid explorations and a forced one hit the same tile, but just the first changed it, so
    // there is one event.
    ASSERT_EQ(events.size(), 1u);

    // Taking the exploration back is reported as well, with false. The exploration after the scene
    // is marked as not initialised is not, so the list ends at two entries.
    Exploration::Unexplore(GridPos(0, 2));
    EXPECT_FALSE(Map::GetMapTile(GridPos(0, 2))->Explored());
    Map::SetSceneInitialized(false);
    Exploration::ForceExplore(GridPos(2, 0));
    EXPECT_EQ(events, (std::vector<std::pair<GridPos, bool>>{{GridPos(0, 2), true}, {GridPos(0, 2), false}}));
}

TEST_F(ProgressionTest, TimedExplorationReservesItsPointUntilTheDelayHasPassed) {
    // A single delay of 10 seconds; the second half of the test replaces it with 0.
    ExplorationDelayData::LoadFromText(R"({"exploreDelays": [10]})");
    SmallIsland();
    std::vector<bool> started;
    Exploration::StartExploreEvent.Add(this, [&](const ExploreEventArgs& a) { started.push_back(a.Explored); });
    SetPoints(2);
    Exploration::StartExplore(GridPos(0, 2));
    Exploration::StartExplore(GridPos(0, 2)); // already under way: no second entry, no event
    // False in the start event means that the tile is under way and not explored yet. With a delay
    // of 0 the tile is done at once and the event carries true.
    EXPECT_EQ(started, std::vector<bool>{false});
    // The point is held back but not spent: 1 of the 2 is available, and the actual number drops
    // when the delay has passed.
    EXPECT_EQ(Exploration::ExplorePointsAvailable(), 1);
    // Refused although a point is free, because this tile is already being explored.
    EXPECT_FALSE(Exploration::Explore(GridPos(0, 2)));

    Exploration::Update(6.0f);
    EXPECT_FALSE(Exploration::IsExplored(GridPos(0, 2)));
    // 10 - 6 leaves 4 seconds, which the next update uses up exactly; reaching 0 is enough to
    // finish.
    EXPECT_FLOAT_EQ(Exploration::ExploringTiles.at(GridPos(0, 2)), 4.0f);
    Exploration::Update(4.0f);
    EXPECT_TRUE(Exploration::IsExplored(GridPos(0, 2)));
    EXPECT_TRUE(Exploration::ExploringTiles.empty());
    EXPECT_EQ(Exploration::ExplorePointsActual(), 1.0);

    ExplorationDelayData::LoadFromText(R"({"exploreDelays": [0]})");
    Exploration::StartExplore(GridPos(2, 0));
    EXPECT_EQ(started, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Exploration::IsExplored(GridPos(2, 0)));
    EXPECT_EQ(Exploration::ExplorePointsActual(), 0.0);
}

namespace {
std::string SaveExploration() {
    std::ostringstream out;
    Exploration::Save(out);
    return out.str();
}
} // namespace

TEST_F(ProgressionTest, ExplorationRecordRoundTripsWithItsVersionGates) {
    ExplorationDelayData::LoadFromText(R"({"exploreDelays": [30]})");
    SmallIsland();
    Exploration::ForceExplore(GridPos(0, 2));
    Exploration::SetWorkersCommitted(40);
    Exploration::SetExplorePointsCap(6);
    SetPoints(5);
    // Leaves one timed exploration running, so that the saved dictionary has an entry to test.
    Exploration::StartExplore(GridPos(2, 0));
    const auto explored = Exploration::ExploredTiles();
    const auto distances = Exploration::UnexploredDistances;
    const std::string bytes = SaveExploration();

    struct Case {
        std::array<std::int32_t, 3> version;
        std::int32_t cap;
        std::size_t exploring;
    };
    // The cases sit on both sides of each limit. The running explorations are read from 0.7.5 on,
    // so 0.7.4 has none. The cap is read from 0.6.1 on, so 0.6.0 falls back to 2.
    for (const Case& c : {Case{{1, 2, 0}, 6, 1}, Case{{0, 7, 5}, 6, 1}, Case{{0, 7, 4}, 6, 0}, Case{{0, 6, 1}, 6, 0},
                          Case{{0, 6, 0}, 2, 0}, Case{{0, 3, 0}, 2, 0}}) {
        Exploration::ClearAll();
        for (const GridPos& p : explored) Map::GetMapTile(p)->SetExplored(true); // left over from before the load
        // This tile is not in the record. Loading must clear its mark and drop it from the
        // explored set, not just add the saved tiles to what is there.
        Map::GetMapTile(GridPos(2, 2))->SetExplored(true);
        Exploration::ForceExplore(GridPos(2, 2));
        // Older files end earlier: the writer of that version stopped before the gated items.
        std::string file = bytes;
        if (c.exploring == 0) file.resize(file.size() - 21); // the dictionary of one entry: 1 + 4 + 12 + 4 bytes
        // The cap is the four-byte number just before the dictionary, so these files lose 25 bytes
        // in all.
        if (c.cap == 2) file.resize(file.size() - 4);
        std::istringstream in(file);
        Exploration::Load(in, c.version);
        const std::string label =
            std::to_string(c.version[0]) + "." + std::to_string(c.version[1]) + "." + std::to_string(c.version[2]);
        EXPECT_EQ(Exploration::ExploredTiles(), explored) << label;
        EXPECT_FALSE(Map::GetMapTile(GridPos(2, 2))->Explored()) << label;
        EXPECT_TRUE(Map::GetMapTile(GridPos(0, 2))->Explored()) << label;
        EXPECT_EQ(Exploration::UnexploredDistances, distances) << label;
        EXPECT_EQ(Exploration::WorkersCommitted(), 40) << label;
        EXPECT_EQ(Exploration::ExplorePointsPerSecond(), Exploration::RateFor(40)) << label;
        // With the older versions the cap is 2, but the 5 saved points are kept and not cut down
        // to it.
        EXPECT_EQ(Exploration::ExplorePointsActual(), 5.0) << label;
        EXPECT_EQ(Exploration::ExplorePointsCap(), c.cap) << label;
        EXPECT_EQ(Exploration::ExploringTiles.size(), c.exploring) << label;
        // The load must have used every byte. Reading too little would shift whatever follows this
        // record in a save.
        EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << label;
    }
}

TEST_F(ProgressionTest, ItemFindsCountOnlyCompletedPrerequisitesAndSharpEyeRoundsHalvesToEven) {
    TileExploredHandler::LoadFromText(R"({"itemFindChances": [
        {"ItemType": "chest1", "FindChance": 25},
        {"ItemType": "map", "FindChance": 15, "Prerequsite": "sailing"},
        {"ItemType": "chest2", "FindChance": 5}]})");
    EXPECT_EQ(TileExploredHandler::ItemProbabilities()[0].FindChance, 25);
    struct Case {
        int findChance, plain, sharp, sharp2;
    };
    // Sharp eye multiplies by 1.5 and the second step by 2 in total. 37.5 becomes 38 but 22.5
    // becomes 22, and 4.5 becomes 4: a half goes to the even neighbour. Ordinary rounding would
    // give 23 and 5.
    for (const Case& c : {Case{25, 25, 38, 50}, Case{15, 15, 22, 30}, Case{5, 5, 8, 10}, Case{3, 3, 4, 6}}) {
        Researches::ClearAll();
        EXPECT_EQ(TileExploredHandler::EffectiveChance(c.findChance), c.plain);
        Researches::SetResearchState("sharp eye", true);
        EXPECT_EQ(TileExploredHandler::EffectiveChance(c.findChance), c.sharp) << c.findChance;
        Researches::SetResearchState("sharp eye 2", true);
        EXPECT_EQ(TileExploredHandler::EffectiveChance(c.findChance), c.sharp2) << c.findChance;
    }
    Researches::ClearAll();
    // The chances are laid end to end and the roll picks the stretch it falls in. Without sailing,
    // 0 to 24 is chest1, 25 to 29 chest2, and 30 upwards finds nothing.
    EXPECT_EQ(TileExploredHandler::FindItem(24), "chest1");
    EXPECT_EQ(TileExploredHandler::FindItem(25), "chest2"); // the map entry is skipped without sailing
    EXPECT_EQ(TileExploredHandler::FindItem(30), std::nullopt);
    Researches::SetResearchState("sailing", true);
    // The map's 15 now lie between the two chests: 25 to 39 is the map and 40 to 44 is chest2.
    EXPECT_EQ(TileExploredHandler::FindItem(25), "map");
    EXPECT_EQ(TileExploredHandler::FindItem(44), "chest2");
    Researches::SetResearchState("sharp eye", true);
    // The raised chances are 38, 22 and 8, so the stretches end at 38, 60 and 68. Roll 37 is the
    // last for chest1 and 67 the last that finds anything.
    EXPECT_EQ(TileExploredHandler::FindItem(37), "chest1");
    EXPECT_EQ(TileExploredHandler::FindItem(67), "chest2");
    EXPECT_EQ(TileExploredHandler::FindItem(68), std::nullopt);
}

TEST_F(ProgressionTest, ExploringAMarkedTileAlwaysYieldsExactlyOneGoldChest) {
    // With an empty table no item can be found by chance, so each gold chest counted here comes
    // from the mark.
    TileExploredHandler::LoadFromText(R"({"itemFindChances": []})");
    TileExploredHandler::SetDoExploreRewards(true);
    TileExploredHandler::SetDoExploreRewards(true); // never subscribed twice
    SmallIsland();
    TreasureMaps::MarkTile(GridPos(0, 3));
    Exploration::ForceExplore(GridPos(0, 2));
    EXPECT_EQ(Inventory::GetCount("chest4"), 0);
    Exploration::ForceExplore(GridPos(0, 3));
    EXPECT_EQ(Inventory::GetCount("chest4"), 1);
    EXPECT_FALSE(TreasureMaps::IsMarked(GridPos(0, 3)));
    // Exploring the tile a second time finds the mark already used up, so the count stays at 1.
    Exploration::Unexplore(GridPos(0, 3));
    Exploration::ForceExplore(GridPos(0, 3));
    EXPECT_EQ(Inventory::GetCount("chest4"), 1);
    ASSERT_EQ(ItemPickupAnimationController::Requested().size(), 1u);
    EXPECT_EQ(ItemPickupAnimationController::Requested()[0].itemType, "chest4");

    // With a table that always finds, every newly explored tile finds one item; without rewards none.
    TileExploredHandler::LoadFromText(R"({"itemFindChances": [{"ItemType": "chest1", "FindChance": 1000}]})");
    Exploration::ForceExplore(GridPos(2, 0));
    EXPECT_EQ(Inventory::GetCount("chest1"), 1);
    TileExploredHandler::SetDoExploreRewards(false);
    Exploration::ForceExplore(GridPos(-2, 0));
    EXPECT_EQ(Inventory::GetCount("chest1"), 1);
}

// Exploring a group at once leaves exactly the state of exploring its positions one after another, whether it
// takes the single search (a connected group on tiles of the square, first thing before start-up) or not.
TEST_F(ProgressionTest, ExploringAGroupAtOnceEqualsExploringItsPositionsInTurn) {
    struct Case {
        const char* name;
        std::vector<GridPos> group;
        bool alreadyExplored; // one tile explored before the group
        bool sceneInitialized;
    };
    std::vector<GridPos> block, corner;
    // Nine tiles around (3, -2), so x runs from 2 to 4 and y from -3 to -1.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) block.push_back(GridPos(x + 3, y - 2));
    for (int x = -25; x <= -24; ++x)
        for (int y = -25; y <= -24; ++y) corner.push_back(GridPos(x, y));
    // Besides plain groups, the cases hold a line with (1, 0) listed twice, two tiles that do not
    // touch, (4, 5) just above the land, and (26, 0) beyond the edge.
    const Case cases[] = {
        {"block", block, false, false},
        {"block at the corner", corner, false, false},
        {"bent line, out of order",
         {GridPos(0, 0), GridPos(2, 1), GridPos(1, 0), GridPos(2, 0), GridPos(1, 0)},
         false,
         false},
        {"one position", {GridPos(1, 1)}, false, false},
        {"two apart", {GridPos(0, 0), GridPos(2, 0)}, false, false},
        {"a position without a tile", {GridPos(4, 4), GridPos(4, 5)}, false, false},
        {"a position off the square", {GridPos(25, 0), GridPos(26, 0)}, false, false},
        {"after another exploration", block, true, false},
        {"after start-up", block, false, true},
    };
    // Everything the two ways are compared on. The events are kept in a vector, so their order
    // counts as well as their number.
    struct State {
        std::set<GridPos> explored, fringe;
        ExploreDistances distances;
        std::vector<GridPos> tilesMarked, events;
    };
    const auto run = [](const Case& c, bool atOnce) {
        ResetState();
        // Land around the middle, nothing elsewhere (as when the start island is made), and a corner.
        PutTiles(-2, -4, 4, 4, "grass");
        PutTiles(-25, -25, -22, -22, "grass");
        PutTiles(25, 0, 25, 0, "grass");
        Map::SetSceneInitialized(c.sceneInitialized);
        State state;
        // The handler writes to a local variable, so it has to be removed before that variable
        // goes out of scope; the Clear at the end of the run does this.
        Exploration::ExploreEvent.Add(&state,
                                      [&state](const ExploreEventArgs& e) { state.events.push_back(e.Position); });
        if (c.alreadyExplored) Exploration::ForceExplore(GridPos(-2, 4));
        if (atOnce)
            Exploration::ForceExploreAll(c.group);
        else
            for (const GridPos& p : c.group) Exploration::ForceExplore(p);
        state.explored = Exploration::ExploredTiles();
        state.fringe = Exploration::Fringe();
        state.distances = Exploration::UnexploredDistances;
        // The tiles carry their own explored mark beside the set in Exploration, and the two ways
        // have to agree on it too.
        for (const auto& tile : Map::Tiles())
            if (tile->Explored()) state.tilesMarked.push_back(tile->Position());
        Exploration::ExploreEvent.Clear();
        return state;
    };
    for (const Case& c : cases) {
        // Each run resets the state first, so neither the order of the two nor an earlier case
        // affects the result.
        const State inTurn = run(c, false), atOnce = run(c, true);
        EXPECT_EQ(atOnce.explored, inTurn.explored) << c.name;
        EXPECT_EQ(atOnce.fringe, inTurn.fringe) << c.name;
        EXPECT_TRUE(atOnce.distances == inTurn.distances) << c.name;
        EXPECT_EQ(atOnce.tilesMarked, inTurn.tilesMarked) << c.name;
        EXPECT_EQ(atOnce.events, inTurn.events) << c.name;
    }
    // The block's distances are those to the whole block, over the untiled rest of the square too.
    const ExploreDistances distances = run(cases[0], true).distances;
    // The nearest tile of the block is (3, -1), one step away. For (6, 2) it is (4, -1), 2 + 3
    // steps, and for (-25, 25) it is (2, -1), 27 + 26 steps.
    EXPECT_EQ(distances.at(GridPos(3, 0)), 1);
    EXPECT_EQ(distances.at(GridPos(6, 2)), 5);
    EXPECT_EQ(distances.at(GridPos(-25, 25)), 53);
}
