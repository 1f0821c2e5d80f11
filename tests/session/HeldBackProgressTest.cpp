// Progress that an animation or an accept shows must already be in the model when the app is paused (every
// pause saves): closing the app in the middle of it and starting again gives it exactly once.
#include "SessionFixture.h"
#include "core/DesignerData.h"
#include "economy/Building.h"
#include "engine/Settings.h"
#include "progression/Chests.h"
#include "progression/Inventory.h"
#include "progression/WinGameHandler.h"
#include "ui/ChestOpenController.h"
#include "ui/TreasureNotification.h"
#include "ui/WinningNotification.h"

using engine::TimeSpan;

namespace {
class HeldBackProgressTest : public SessionFixture {
protected:
    HeldBackProgressTest() { wholeGame = true; }
    void TearDown() override {
        SessionFixture::TearDown();
        Chests::LoadFromFile(DesignerData::File("chests.json"));
    }
};

// Every chest gives explore points: a reward that idle time does not change.
constexpr const char* PointsChests = R"({ "chests": [
  { "chestType": "chest1", "minResourceReward": 1, "resourceTimeMultiplier": 1, "minExplorePointReward": 3,
    "maxExplorePointReward": 3, "explorePointChance": 100, "bonusChance": 0, "efficiencyChance": 0 },
  { "chestType": "chest2", "minResourceReward": 1, "resourceTimeMultiplier": 1, "minExplorePointReward": 3,
    "maxExplorePointReward": 3, "explorePointChance": 100, "bonusChance": 0, "efficiencyChance": 0 },
  { "chestType": "chest3", "minResourceReward": 1, "resourceTimeMultiplier": 1, "minExplorePointReward": 3,
    "maxExplorePointReward": 3, "explorePointChance": 100, "bonusChance": 0, "efficiencyChance": 0 },
  { "chestType": "chest4", "minResourceReward": 1, "resourceTimeMultiplier": 1, "minExplorePointReward": 3,
    "maxExplorePointReward": 3, "explorePointChance": 100, "bonusChance": 0, "efficiencyChance": 0 } ] })";
} // namespace

TEST_F(HeldBackProgressTest, AChestOpeningClosedBeforeItsAcceptGivesTheRewardOnce) {
    Chests::LoadFromText(PointsChests);
    RunIntoGame();
    Inventory::Add("chest1");
    const double pointsBefore = Exploration::ExplorePointsActual();
    Chests::Use("chest1");
    Notifications::Treasure().OpenNowButtonTouch();
    ASSERT_TRUE(ChestOpenController::Shown());
    Frames(10); // the opening shows; not accepted

    engine::Application::Pause();
    Restart(TimeSpan::FromSeconds(1));
    RunIntoGame();
    EXPECT_EQ(Inventory::GetCount("chest1"), 0);
    EXPECT_EQ(Exploration::ExplorePointsActual(), pointsBefore + 3.0);
    EXPECT_FALSE(ChestOpenController::Shown());
    EXPECT_FALSE(Chests::UsingChest());
}

TEST_F(HeldBackProgressTest, AWinIsKeptWhenTheAppClosesDuringTheLaunch) {
    RunIntoGame();
    const GridPos pad = World::StartPosition();
    if (Building* current = Map::GetBuilding(pad)) Buildings::Deconstruct(current);
    ASSERT_NE(Buildings::ConstructNew("launch pad", pad, false), nullptr);
    Frames(30); // the rocket is still on its way
    ASSERT_FALSE(Notifications::Winning().Active());

    engine::Application::Pause();
    Restart(TimeSpan::FromSeconds(1));
    RunIntoGame();
    EXPECT_EQ(engine::Settings::GetInt("GameOver"), 1);
    EXPECT_TRUE(WinGameHandler::GameWon());
}
