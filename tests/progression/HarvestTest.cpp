/*
 * Checks manual harvesting against a small JSON table: which layer of a tile gives the reward,
 * when a harvest makes the resource network evaluate again, and the order of the events and sounds
 * it causes. The fixture lays a grass row along y = 0 and puts forests on part of it, and the
 * tests address those tiles by coordinate. Map, exploration and resource pool are global, so later
 * steps in a test build on what earlier steps left there. The last test covers tables the loader
 * must refuse.
 */
#include "ProgressionFixture.h"
#include "audio/Audio.h"
#include "economy/ResourceNetworkValues.h"

namespace {
// The tests rely on these amounts: 10 food for grass, 20 lumber for a forest, and 5 stone for a
// quarry before its level is applied.
const char* Table = R"({
  "tilesHarvestable": [ { "type": "grass", "reward": { "type": "food", "amount": 10 }, "sounds": [ "g1", "g2" ] } ],
  "featuresHarvestable": [ { "type": "forest", "reward": { "type": "lumber", "amount": 20 }, "sounds": [ "f" ] } ],
  "buildingsHarvestable": [ { "type": "quarry", "reward": { "type": "stone", "amount": 5 }, "sounds": [ "q" ] } ]
})";
} // namespace

class HarvestTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ManualHarvestData::LoadFromText(Table);
        PutTiles(0, 0, 4, 0, "grass");
        PutTiles(0, 1, 0, 1, "dirt");
        // This square also covers the grass row and the dirt tile laid above. The tests still find
        // grass at (0, 0), so tiles placed earlier are kept and the sand must come last.
        PutTiles(-5, -5, 5, 5, "sand");
        // Harvesting needs an explored tile. Only the grass row and (0, 1) are opened here, each
        // tile on its own.
        for (int x = 0; x <= 4; ++x) Exploration::ForceExplore(GridPos(x, 0));
        Exploration::ForceExplore(GridPos(0, 1));
        PutFeature(GridPos(1, 0), "forest");
        PutFeature(GridPos(2, 0), "forest");
        PutFeature(GridPos(0, 1), "mountain");
    }
};

TEST_F(HarvestTest, TheBuildingHidesTheFeatureAndTheFeatureHidesTheTerrain) {
    struct Case {
        GridPos position;
        bool harvestable;
        const char* resource;
    };
    // The topmost thing alone decides: a city has no table entry, and the lookup does not fall
    // through to the forest under it.
    Buildings::ConstructNew("city", GridPos(2, 0), false); // not harvestable, over a harvestable forest
    Building* quarry = Buildings::ConstructNew("quarry", GridPos(3, 0), false);
    for (const Case& c : {Case{GridPos(0, 0), true, "food"}, Case{GridPos(1, 0), true, "lumber"},
                          Case{GridPos(2, 0), false, ""}, Case{GridPos(3, 0), true, "stone"},
                          Case{GridPos(0, 1), false, ""}, // a mountain hides the harvestable terrain below
                          Case{GridPos(-1, 0), false, ""}, Case{GridPos(30, 0), false, ""}}) {
        EXPECT_EQ(ManualHarvest::CanHarvest(c.position), c.harvestable) << c.position.x << "," << c.position.y;
        // The table lookup must agree with CanHarvest in each case, including (30, 0), where no
        // tile was laid.
        const HarvestData* entry = ManualHarvestData::GetData(Map::GetMapTile(c.position));
        EXPECT_EQ(entry != nullptr, c.harvestable);
        if (entry) {
            EXPECT_EQ(entry->reward.resource, c.resource);
        }
    }
    Exploration::Unexplore(GridPos(0, 0));
    EXPECT_FALSE(ManualHarvest::CanHarvest(GridPos(0, 0))); // unexplored: never

    quarry->SetLevel(3);
    // Taken as a difference, so stone already held does not matter. The reward grows with the
    // level: 5 x 3 = 15.
    const double stone = Asset("stone");
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(3, 0)));
    EXPECT_EQ(Asset("stone") - stone, 15.0);
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(0, 0))); // unexplored: nothing
    ManualHarvest::Harvest(nullptr);
    EXPECT_EQ(Asset("food"), 0.0);
}

TEST_F(HarvestTest, AHarvestReevaluatesOnlyWhenTheDepletionOrTheFlowChanges) {
    ResourcePool::AddAsset(Stock("food", 100));
    // At -2 food a second, 100 food lasts 50 seconds and the 110 after the harvest lasts 55. This
    // harvest is expected to cause one evaluation.
    ResourcePool::AddRevenue(Stock("workers", 2)); // eats 2 food a second
    ResourcePool::Rebuild();
    ASSERT_EQ(ResourcePool::RealResourceFlow()->GrossRevenues["food"].amount, -2.0);
    int rebuilt = 0;
    ResourcePool::ResourceNetworkChanged.Add(this, [&](const GameLoopEventArgs&) { ++rebuilt; });
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(0, 0)));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(Asset("food"), 110.0);

    // Leaves 0.5 workers and a flow of -0.5. The 110 food then lasts 220 seconds, 120 lasts 240,
    // and no evaluation is expected.
    ResourcePool::SubtractRevenue(Stock("workers", 1.5));
    ResourcePool::Rebuild();
    ASSERT_EQ(ResourcePool::RealResourceFlow()->GrossRevenues["food"].amount, -0.5);
    rebuilt = 0;
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(0, 0)));
    EXPECT_EQ(rebuilt, 0);

    // None held while it is produced: the flow is evaluated again.
    ResourcePool::AddRevenue(Stock("food", 1));
    // The stock is emptied while the net flow is 1 - 0.5 = +0.5, so the next harvest takes food
    // from none to some.
    ResourcePool::Assets().Set("food", Stock("food", 0));
    ResourcePool::Rebuild();
    ASSERT_GT(ResourcePool::RealResourceFlow()->GrossRevenues["food"].amount, 0.0);
    rebuilt = 0;
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(0, 0)));
    EXPECT_EQ(rebuilt, 1);
    rebuilt = 0;
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(0, 0))); // now held
    EXPECT_EQ(rebuilt, 0);
}

TEST_F(HarvestTest, TheFirstLumberIsDiscoveredBeforeTheHarvestIsAnnounced) {
    ResourcePool::Rebuild();
    std::vector<std::string> order;
    // Both handlers append to the same vector, which makes the order between two different events
    // comparable.
    ResourcePool::ResourceDiscoveredEvent.Add(this, [&](const std::string& t) { order.push_back("discovered " + t); });
    ManualHarvest::HarvestEvent.Add(this, [&](GridPos p, const Stock& s) {
        order.push_back("harvested " + s.resource + " at " + std::to_string(p.x));
    });
    std::vector<std::string> sounds;
    Audio::EffectPlayed.Add(this, [&](const std::string& s) { sounds.push_back(s); });
    ManualHarvest::Harvest(Map::GetMapTile(GridPos(1, 0)));
    EXPECT_EQ(order, (std::vector<std::string>{"discovered lumber", "harvested lumber at 1"}));
    EXPECT_EQ(sounds, std::vector<std::string>{"f"});
    // Each harvest plays exactly one sound from the list, so the two counts add up to 20, and both
    // sounds must turn up.
    for (int i = 0; i < 20; ++i) ManualHarvest::Harvest(Map::GetMapTile(GridPos(0, 0)));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "g1") + std::count(sounds.begin(), sounds.end(), "g2"), 20);
    EXPECT_GT(std::count(sounds.begin(), sounds.end(), "g1"), 0);
    EXPECT_GT(std::count(sounds.begin(), sounds.end(), "g2"), 0);
    // The handler holds a reference to a local vector, so it is detached before that vector goes
    // out of scope.
    Audio::EffectPlayed.Remove(this);
}

TEST_F(HarvestTest, TheHarvestTableRejectsDuplicatesAndEmptySoundLists) {
    // The type is the key within a section, so a second grass entry is refused even though its
    // amount differs.
    EXPECT_THROW(ManualHarvestData::LoadFromText(R"({"tilesHarvestable": [
        {"type": "grass", "reward": {"type": "food", "amount": 1}, "sounds": ["a"]},
        {"type": "grass", "reward": {"type": "food", "amount": 2}, "sounds": ["a"]}]})"),
                 std::runtime_error);
    // Caught by hand because the exact message matters: it starts with the source name passed as
    // the second argument, then gives section and type. FAIL() ends the test if nothing was
    // thrown.
    try {
        ManualHarvestData::LoadFromText(
            R"({"featuresHarvestable": [{"type": "forest", "reward": {"type": "lumber", "amount": 1}, "sounds": []}]})",
            "harvest.json");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "harvest.json: featuresHarvestable forest: the sound list must not be empty");
    }
}
