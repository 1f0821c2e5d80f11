/*
 * Follows chests from the inventory to the paid reward, and treasure maps from the marked tile to
 * the chest found there. Chests::Use makes an offer; putting it off keeps the item, while opening
 * takes it, draws a reward and pays it, and accepting ends the use. Rewards are drawn at random
 * from static game state, so the tests either fix the chances at 0 or 100 or compare many draws
 * with a tolerance. The free chest's countdown and the saved marks are also written out and read
 * back.
 */
#include <sstream>

#include "ProgressionFixture.h"
#include "engine/Scene.h"
#include "progression/FreeChest.h"
#include "ui/BasicItemNotification.h"
#include "ui/ChestOpenController.h"
#include "ui/FreeChestShopItem.h"
#include "ui/Notifications.h"
#include "ui/TreasureNotification.h"

namespace {
// The chances are percentages: 30 for explore points and 20 for a bonus leave 50 for resources.
// Tests change single fields of the returned copy to force one kind of reward.
ChestData TestChest() {
    ChestData d;
    d.minResourceReward = 500;
    d.resourceTimeMultiplier = 3600;
    d.minExplorePointReward = 2;
    d.maxExplorePointReward = 4;
    d.explorePointChance = 30;
    d.bonusItemWhitelist = {"overtime"};
    d.bonusChance = 20;
    d.efficiencyItemWhitelist = {"lean recipe"};
    d.efficiencyChance = 50;
    return d;
}
} // namespace

TEST_F(ProgressionTest, ChestRewardsDrawExplorePointsOnlyWhileSomethingIsLeftToExplore) {
    SmallIsland();
    ResourcePool::AddRevenue(Stock("lumber", 1));
    ResourcePool::AddAsset(Stock("workers", 10)); // has components, but workers never count for the efficiency list
    ChestData data = TestChest();
    // With workers excluded, lumber is the one resource left to draw, which the resource check in
    // the loop relies on.
    data.resourceBlacklist = {"workers"};
    std::map<Reward::RewardType, int> counts;
    for (int i = 0; i < 2000; ++i) {
        const Reward r = Chests::SetReward(data);
        ++counts[r.Type];
        if (r.Type == Reward::RewardType::ExplorePoints) {
            EXPECT_GE(r.explorePointsReward, 2);
            EXPECT_LE(r.explorePointsReward, 4);
        }
        if (r.Type == Reward::RewardType::Bonus) {
            EXPECT_EQ(r.bonusItemType, "overtime"); // nothing held has components
        }
        if (r.Type == Reward::RewardType::Resources) {
            EXPECT_EQ(r.resourceReward.resource, "lumber");
        }
    }
    // 2000 draws at 30% give 600 with a standard deviation of about 20, and at 20% give 400 with
    // about 18. The tolerances are more than four deviations wide, so chance alone rarely fails
    // the test.
    EXPECT_NEAR(counts[Reward::RewardType::ExplorePoints], 600, 90);
    EXPECT_NEAR(counts[Reward::RewardType::Bonus], 400, 80);

    Exploration::UnexploredDistances.clear(); // nothing left to explore
    counts.clear();
    // The 30 for explore points drops out instead of going to another kind, so a bonus has 20
    // parts in 70 and 3500 draws give 1000. The deviation is about 27.
    for (int i = 0; i < 3500; ++i) ++counts[Chests::SetReward(data).Type];
    EXPECT_EQ(counts[Reward::RewardType::ExplorePoints], 0);
    EXPECT_NEAR(counts[Reward::RewardType::Bonus], 1000, 110); // 20 of 70
}

// The amount is the larger of two numbers: the time multiplier times the base capacity, and the
// minimum reward divided by the value of one unit. The floor is therefore worth the same for each
// resource but comes to more units of a cheap one.
TEST_F(ProgressionTest, ResourceRewardsScaleTheBaseCapacityWithAFloorInValueUnits) {
    ResourcesData::LoadFromText(R"({"resources": [
        {"type": "ore", "name": "Ore", "value": 2},
        {"type": "gem", "name": "Gem", "value": 0.5, "components": [{"type": "ore", "amount": 1}]}]})");
    ResourcePool::ClearAll();
    ChestData data = TestChest();
    // With both other chances at 0 and ore the one resource held, a single draw has a known
    // result.
    data.explorePointChance = 0;
    data.bonusChance = 0;
    ResourcePool::AddRevenue(Stock("ore", 0.25));
    Reward r = Chests::SetReward(data);
    ASSERT_EQ(r.Type, Reward::RewardType::Resources);
    // The floor would be 250 units here, so the 900 from the capacity is paid.
    EXPECT_EQ(r.resourceReward, Stock("ore", 900)); // 3600 x 0.25 beats 500 / 2

    // Ore stays in the pool, so it has to be excluded for gem to be the certain choice.
    data.resourceBlacklist = {"ore"};
    ResourcePool::AddAsset(Stock("gem", 0)); // no capacity: the floor 500 / 0.5 applies
    r = Chests::SetReward(data);
    EXPECT_EQ(r.resourceReward, Stock("gem", 1000));

    data.bonusChance = 100; // gem has components: the efficiency list may be drawn
    // A set drops repeats, so equality means that each of the two items came up at least once in
    // the 100 draws and nothing else did.
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Chests::SetReward(data).bonusItemType);
    EXPECT_EQ(drawn, (std::set<std::string>{"overtime", "lean recipe"}));
}

TEST_F(ProgressionTest, ChestOfferOpensAtOnceOrStaysForLater) {
    SmallIsland();
    std::vector<ChestLevel> opened;
    // Records every opening, so that paying the same chest twice would show as a second entry.
    Chests::ChestOpenedEvent.Add(this, [&](const ChestOpenedEventArgs& a) { opened.push_back(a.Level); });
    Inventory::Add("chest3");
    Chests::Use("chest3");
    TreasureNotification& offer = Notifications::Treasure();
    ASSERT_TRUE(offer.Active());
    EXPECT_EQ(offer.chestName, "Silver Chest");
    Chests::Use("chest1"); // one chest at a time
    EXPECT_EQ(Chests::CurrentLevel(), ChestLevel::Silver);
    // The offer has not taken the chest yet, so putting it off has nothing to give back: the count
    // is still 1.
    offer.LaterButtonTouch();
    EXPECT_FALSE(Chests::UsingChest());
    EXPECT_EQ(Inventory::GetCount("chest3"), 1);
    EXPECT_FALSE(ChestOpenController::Shown());

    Chests::Use("chest3");
    // Read before the button, because the opening itself adds the points.
    const double pointsBefore = Exploration::ExplorePointsActual();
    offer.OpenNowButtonTouch();
    EXPECT_EQ(Inventory::GetCount("chest3"), 0);
    ASSERT_TRUE(ChestOpenController::Shown());
    ASSERT_TRUE(Chests::ChestReward().has_value());
    // A copy, since accepting empties the stored reward while the later check still needs its
    // values.
    const Reward reward = *Chests::ChestReward();
    // Paid at the opening, so that a save while the opening shows keeps it; the accept only finishes.
    auto expectPaid = [&] {
        // Run once after the opening and once after the repeated opening and the accept. The same
        // totals both times show that the reward was paid a single time.
        EXPECT_EQ(opened, std::vector<ChestLevel>{ChestLevel::Silver});
        if (reward.Type == Reward::RewardType::ExplorePoints) {
            EXPECT_EQ(Exploration::ExplorePointsActual(), pointsBefore + reward.explorePointsReward);
        } else if (reward.Type == Reward::RewardType::Bonus) {
            EXPECT_EQ(Inventory::GetCount(reward.bonusItemType), 1);
        }
    };
    expectPaid();
    Chests::OpenChest(); // a second opening of the same chest pays nothing
    ChestOpenController::AcceptButtonTouch();
    EXPECT_FALSE(Chests::UsingChest());
    EXPECT_FALSE(Chests::ChestReward().has_value());
    expectPaid();
    Chests::Use("map"); // not a chest
    EXPECT_FALSE(Chests::UsingChest());
}

TEST_F(ProgressionTest, RewardsAreGrantedInFull) {
    SmallIsland();
    Chests::ChestsByType();
    ChestData onlyPoints = TestChest();
    onlyPoints.explorePointChance = 100;
    // The draw gives 2 to 4 points, so the total must end between 4 and 6, above the cap of 2. A
    // grant that respected the cap would leave it at 2.
    SetPoints(2); // at the cap
    const int points = Chests::SetReward(onlyPoints).explorePointsReward;
    // SetReward both stores the reward and returns it. This grant takes the stored one, and the
    // one for resources below takes the returned value.
    Chests::GrantReward(*Chests::ChestReward());
    EXPECT_EQ(Exploration::ExplorePointsActual(), 2.0 + points);

    // A resource the player has none of but produces: the network is evaluated again.
    ResourcePool::AddRevenue(Stock("lumber", 1));
    ResourcePool::Rebuild();
    int rebuilt = 0;
    // Added after the explicit Rebuild, so the counter sees just the evaluation that the grant
    // causes.
    ResourcePool::ResourceNetworkChanged.Add(this, [&](const GameLoopEventArgs&) { ++rebuilt; });
    ChestData onlyResources = TestChest();
    onlyResources.explorePointChance = 0;
    onlyResources.bonusChance = 0;
    Chests::GrantReward(Chests::SetReward(onlyResources));
    EXPECT_EQ(Asset("lumber"), 3600.0);
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(ProgressionTest, FreeChestCountsDownAndRoundTrips) {
    FreeChest::ClearAll();
    FreeChestShopItem shop;
    shop.Update();
    EXPECT_TRUE(shop.available);
    EXPECT_EQ(shop.buttonText, "1 free bronze chest!");
    EXPECT_EQ(shop.GetAlertCount(), 1);
    // Taking the chest starts the countdown at 7200 seconds, two hours. Until it has run out,
    // another touch must not add a second chest.
    shop.ButtonTouch();
    EXPECT_EQ(Inventory::GetCount("chest2"), 1);
    EXPECT_EQ(FreeChest::TimeLeft(), 7200.0f);
    shop.Update();
    EXPECT_EQ(shop.buttonText, "No chests available");
    shop.ButtonTouch();
    EXPECT_EQ(Inventory::GetCount("chest2"), 1);

    struct Case {
        float left;
        const char* text;
    };
    // Seconds are rounded up to whole minutes before the split into hours. 7141 / 60 is just over
    // 119 and becomes 120 minutes, "2 hr", while 7140 is exactly 119, "1 hr 59 min". In the same
    // way 30 seconds show as a full minute, and 0 stays 0.
    for (const Case& c :
         {Case{7199.0f, "2 hr"}, Case{7141.0f, "2 hr"}, Case{7140.0f, "1 hr 59 min"}, Case{5400.0f, "1 hr 30 min"},
          Case{3600.0f, "1 hr 0 min"}, Case{30.0f, "1 min"}, Case{0.0f, "0 min"}})
        EXPECT_EQ(FreeChestShopItem::CountdownText(c.left), c.text) << c.left;

    // 7200 - 1800.5 = 5399.5, which a float holds exactly, so the comparison after loading can be
    // strict. The record is just these four bytes.
    FreeChest::UpdateCooldown(1800.5f);
    std::ostringstream out;
    FreeChest::Save(out);
    EXPECT_EQ(out.str().size(), 4u);
    FreeChest::ClearAll();
    std::istringstream in(out.str());
    FreeChest::Load(in);
    EXPECT_EQ(FreeChest::TimeLeft(), 5399.5f);
    // Far more time than is left: the countdown stops at 0 and does not go negative.
    FreeChest::UpdateCooldown(1e6f);
    EXPECT_EQ(FreeChest::TimeLeft(), 0.0f);
}

TEST_F(ProgressionTest, TreasureMapsMarkLandInTheDistanceBandAndFallBackToCloserTiles) {
    PutTiles(5, -1, 9, 1, "grass"); // land at distances 4 to 8 east of the explored block
    SmallIsland();
    Items::ClearAll();
    TreasureMaps::Create();
    Inventory::Add("map");
    Items::Select("map");
    Notifications::BasicItem().UseButtonTouch();
    EXPECT_EQ(Inventory::GetCount("map"), 0);
    ASSERT_EQ(TreasureMaps::MarkedTiles().size(), 1u);
    const GridPos marked = TreasureMaps::MarkedTiles().begin()->first;
    // The column at x = 5 lies at distance 4, just short of the band, so a mark there would fail
    // the lower bound. Columns 6 to 9 are at 5 to 8.
    const int d = Exploration::UnexploredDistances.at(marked);
    EXPECT_GE(d, 5);
    EXPECT_LE(d, 8);
    EXPECT_EQ(Map::GetMapTile(marked)->Type(), "grass");
    EXPECT_TRUE(TreasureMaps::MarkedTiles().begin()->second.highlighted);

    // Everything within 8 at distance 4 or less: one of those closer tiles is marked.
    TreasureMaps::ClearAll();
    Exploration::UnexploredDistances.clear();
    // Distances set by hand: x = 2 to 5 get 1 to 4, all closer than the band, and the tile at x =
    // 20 gets 12, beyond it.
    for (int x = 2; x <= 5; ++x) Exploration::UnexploredDistances[GridPos(x, 0)] = x - 1;
    Exploration::UnexploredDistances[GridPos(20, 0)] = 12;
    // Marks are keyed by position, so a search that returned a marked tile again would leave fewer
    // than four entries.
    for (int i = 0; i < 4; ++i) TreasureMaps::MarkTile(TreasureMaps::FindTreasurePosition()->Position());
    EXPECT_EQ(TreasureMaps::MarkedTiles().size(), 4u);
    EXPECT_FALSE(TreasureMaps::IsMarked(GridPos(20, 0)));
    // All within reach marked: the farther fog is used rather than marking a tile twice.
    EXPECT_EQ(TreasureMaps::FindTreasurePosition()->Position(), GridPos(20, 0));

    std::ostringstream out;
    TreasureMaps::Save(out);
    TreasureMaps::ClearAll();
    std::istringstream in(out.str());
    TreasureMaps::Load(in);
    EXPECT_EQ(TreasureMaps::MarkedTiles().size(), 4u);
    EXPECT_TRUE(TreasureMaps::IsMarked(GridPos(5, 0)));
}

TEST_F(ProgressionTest, TappingAnExploredMarkedTileGivesTheGoldChestOnce) {
    SmallIsland();
    TreasureMaps::Create();
    TreasureMaps::MarkTile(GridPos(0, 2));
    Map::Select(GridPos(0, 2)); // not explored yet: nothing
    EXPECT_TRUE(TreasureMaps::IsMarked(GridPos(0, 2)));
    // Clearing the selection lets the next Select of the same tile count as a new tap.
    Map::ClearSelection(false);
    Exploration::ForceExplore(GridPos(0, 2)); // rewards are off here: the mark stays until tapped
    Map::Select(GridPos(0, 2));
    EXPECT_FALSE(TreasureMaps::IsMarked(GridPos(0, 2)));
    EXPECT_EQ(Inventory::GetCount("chest4"), 1);
    Map::ClearSelection(false);
    Map::Select(GridPos(0, 2));
    EXPECT_EQ(Inventory::GetCount("chest4"), 1);
}

// A mark and its drawn marker have separate lifetimes. The mark is game state and outlives the
// scene, while the marker is an object in the scene, held through a handle that reads as empty
// once the object is gone.
TEST_F(ProgressionTest, MarksGetTheirDrawnMarkerOnceTheSceneHoldsTheTreasureMaps) {
    SmallIsland();
    TreasureMaps::MarkTile(GridPos(0, 4)); // loaded before the scene's component exists
    EXPECT_FALSE(TreasureMaps::MarkedTiles().at(GridPos(0, 4)).object);
    {
        engine::Scene scene(1, "Test");
        engine::SceneObject& scripts = scene.CreateObject("GameScripts", "GameScripts");
        // Setting the parent also makes markers for the marks that already exist; marks added
        // later get theirs at once.
        TreasureMaps::SetMarkerParent(&scripts);
        engine::SceneObject* first = TreasureMaps::MarkedTiles().at(GridPos(0, 4)).object.Get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Parent(), &scripts);
        TreasureMaps::MarkTile(GridPos(0, 2));
        engine::SceneObject* second = TreasureMaps::MarkedTiles().at(GridPos(0, 2)).object.Get();
        ASSERT_NE(second, nullptr);
        TreasureMaps::UnmarkTile(GridPos(0, 2));
        // The raw pointer is read after the unmarking, so this relies on the scene keeping a
        // destroyed object in memory for the time being.
        EXPECT_TRUE(second->Destroyed());
        EXPECT_FALSE(first->Destroyed());
    }
    // The scene is gone: its markers read as none, and the marks themselves stay.
    EXPECT_FALSE(TreasureMaps::MarkedTiles().at(GridPos(0, 4)).object);
    // The parent set earlier died with the scene, so marking a tile now must work without it.
    TreasureMaps::MarkTile(GridPos(0, 3));
    EXPECT_EQ(TreasureMaps::MarkedTiles().size(), 2u);
}
