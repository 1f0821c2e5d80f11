// The exploration state that world generation needs: force-exploring, the fringe, distances and explorability.
#include <gtest/gtest.h>

#include "map/Map.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"

namespace {
// The map is 9 x 9, 45 tiles of land beside 36 of ocean, and the explore events raised are kept in
// a list. Map, Exploration and Researches hold static state that outlives a test, so both SetUp
// and TearDown clear all three.
class ExplorationStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Map::ClearAll();
        Exploration::ClearAll();
        Researches::ClearAll();
        // Land on x <= 0, ocean on x > 0, over -4 ... 4.
        for (int x = -4; x <= 4; ++x)
            for (int y = -4; y <= 4; ++y) Map::SetTerrainTile(GridPos{x, y, 0}, x <= 0 ? "grass" : "ocean", 0);
        // Added after ClearAll, which drops the handlers. The lambda captures this, so TearDown
        // has to clear Exploration before the fixture is destroyed.
        Exploration::ExploreEvent.Add(this, [this](const ExploreEventArgs& e) { events.push_back(e); });
    }
    void TearDown() override {
        Map::ClearAll();
        Exploration::ClearAll();
        Researches::ClearAll();
    }
    std::vector<ExploreEventArgs> events;
};
} // namespace

TEST_F(ExplorationStartTest, ForceExploreBlockBuildsTheFringe) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) Exploration::ForceExplore(GridPos{dx, dy, 0});
    EXPECT_EQ(Exploration::ExploredTiles().size(), 9u);
    // Three tiles lie outside each of the block's four sides: 4 x 3 = 12.
    EXPECT_EQ(Exploration::Fringe().size(), 12u);
    EXPECT_TRUE(Exploration::Fringe().count(GridPos{2, 0, 0}));
    EXPECT_FALSE(Exploration::Fringe().count(GridPos{2, 2, 0})) << "corners are not 4-adjacent";
    EXPECT_TRUE(Map::GetMapTile(GridPos{1, 1, 0})->Explored());
    EXPECT_TRUE(events.empty()) << "no events before the session is initialised";

    // The next exploration rebuilds the distances from the fringe.
    Exploration::ForceExplore(GridPos{-2, 0, 0});
    EXPECT_EQ(Exploration::UnexploredDistances.count(GridPos{-2, 0, 0}), 0u);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos{-3, 0, 0}), 1);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos{-4, 0, 0}), 2);
    // Distances count 4-way steps to the nearest explored tile: from 1,1 to 4,4 is 3 + 3 = 6, and
    // below, from -1,1 to -25,25 is 24 + 24 = 48.
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos{4, 4, 0}), 6);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos{-4, 4, 0}), 6);
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos{-25, 25, 0}), 48) << "the whole square, tiles or not";

    // A second ForceExplore of an explored tile does nothing.
    Map::SetSceneInitialized(true);
    // The scene is initialised by now, so the event stays away because the tile is already
    // explored, not because of the session's state.
    Exploration::ForceExplore(GridPos{0, 0, 0});
    EXPECT_TRUE(events.empty());
    Exploration::ForceExplore(GridPos{2, 0, 0});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Position, (GridPos{2, 0, 0}));
    EXPECT_TRUE(events[0].Explored);
    // Exploring 2,0 brings 3,0 from two steps away to one.
    EXPECT_EQ(Exploration::UnexploredDistances.at(GridPos{3, 0, 0}), 1);

    // Positions without a tile are never explored; positions off the map never join the fringe.
    EXPECT_FALSE(Exploration::IsExplored(GridPos{10, 10, 0}));
    Exploration::ClearAll();
    EXPECT_TRUE(Exploration::ExploredTiles().empty());
    EXPECT_FALSE(Exploration::ExploreEvent.HasHandlers());
}

TEST_F(ExplorationStartTest, ExplorableNeedsScoutingAndSailingForOpenWater) {
    Exploration::ForceExplore(GridPos{0, 0, 0});
    Exploration::ForceExplore(GridPos{1, 0, 0}); // ocean
    EXPECT_FALSE(Exploration::IsExplorable(GridPos{-1, 0, 0})) << "nothing before scouting";

    Researches::SetComplete("scouting", true);
    EXPECT_TRUE(Exploration::IsExplorable(GridPos{-1, 0, 0}));
    // 1,1 touches 1,0, which is explored but ocean; its land neighbour 0,1 is still unexplored.
    // Exploring that neighbour below is what opens 1,1.
    EXPECT_FALSE(Exploration::IsExplorable(GridPos{1, 1, 0})) << "ocean touching only explored ocean";
    EXPECT_FALSE(Exploration::IsExplorable(GridPos{2, 0, 0}));
    EXPECT_FALSE(Exploration::IsExplorable(GridPos{0, 0, 0})) << "explored tiles are not explorable";
    Exploration::ForceExplore(GridPos{0, 1, 0});
    EXPECT_TRUE(Exploration::IsExplorable(GridPos{1, 1, 0})) << "ocean next to explored land";

    Researches::SetComplete("sailing", true);
    // Sailing lifts the need for explored land: the only explored neighbour of 2,0 is the ocean at
    // 1,0.
    EXPECT_TRUE(Exploration::IsExplorable(GridPos{2, 0, 0}));
    // 0,0 is explored and borders unexplored tiles such as -1,0, while -3,-3 is itself unexplored.
    EXPECT_TRUE(Exploration::IsFringeInnerTile(GridPos{0, 0, 0}));
    EXPECT_FALSE(Exploration::IsFringeInnerTile(GridPos{-3, -3, 0}));
}
