// The map's indicators and effects in the running game: badge pools across a reload, the distance badges'
// band around the explored area, smoke emitters going back to their pool, harvest pop-ups and item flights
// running each on its own, and the tutorial's message box fitted to its own text.
#include <gtest/gtest.h>

#include <set>

#include "../session/SessionFixture.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/ManualHarvest.h"
#include "engine/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "ui/Notifications.h"
#include "ui/effects/DistanceIndicatorController.h"
#include "ui/effects/ItemPickupAnimationController.h"
#include "ui/effects/LevelIndicatorController.h"
#include "ui/effects/ResourceHarvestAnimationController.h"
#include "ui/effects/SmokeEffectController.h"
#include "ui/menu_ExplorationController.h"

namespace {

class MapEffectsTest : public SessionFixture {
protected:
    MapEffectsTest() { wholeGame = true; }
    void SetUp() override {
        SessionFixture::SetUp();
        RunIntoGame();
        Frames(10);
    }
    // Land tiles around the start without a building, nearest first (the model builds on any of them).
    std::vector<GridPos> FreeTiles(std::size_t count) {
        std::vector<GridPos> tiles;
        const GridPos start = World::StartPosition();
        for (int r = 0; r <= 10 && tiles.size() < count; ++r)
            for (int dx = -r; dx <= r && tiles.size() < count; ++dx)
                for (int dy = -r; dy <= r && tiles.size() < count; ++dy) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    const GridPos p{start.x + dx, start.y + dy, 0};
                    const MapTile* tile = Map::GetMapTile(p);
                    if (tile && tile->Type() != "ocean" && !tile->Building()) tiles.push_back(p);
                }
        EXPECT_EQ(tiles.size(), count) << "not enough free tiles near the start";
        return tiles;
    }
};

TEST_F(MapEffectsTest, BadgePoolsAreTheNewScenesOwnAfterAReload) {
    Buildings::ConstructNew("farm", FreeTiles(1)[0], false);
    LevelIndicatorController* levels = LevelIndicatorController::Instance();
    ASSERT_NE(levels, nullptr);
    levels->StartIndicationsByType("farm");
    DistanceIndicatorController::Toggle();
    ASSERT_TRUE(DistanceIndicatorController::Instance()->Active());
    ASSERT_GT(DistanceIndicatorController::Instance()->Pool().PoolIndex(), 0u);

    SceneController::Reload(true);
    Frames(10);

    // New controllers with fresh pools: nothing held over from the destroyed scene.
    LevelIndicatorController* reloaded = LevelIndicatorController::Instance();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->CurrentIndications(), LevelIndicatorController::None);
    EXPECT_EQ(reloaded->Pool().PoolIndex(), 0u);
    EXPECT_EQ(reloaded->Pool().Size(), 6u);
    DistanceIndicatorController* distances = DistanceIndicatorController::Instance();
    ASSERT_NE(distances, nullptr);
    EXPECT_FALSE(distances->Active());
    EXPECT_EQ(distances->Pool().Size(), 0u);

    // They work on the reloaded game's buildings and tiles (the sanitizer run catches a stale badge).
    reloaded->StartIndicationsByType("farm");
    ASSERT_EQ(reloaded->Pool().PoolIndex(), 1u);
    EXPECT_EQ(reloaded->Pool().Active()[0]->level, 1);
    DistanceIndicatorController::Toggle();
    EXPECT_GT(distances->Pool().PoolIndex(), 0u);
    Frames(2);
}

TEST_F(MapEffectsTest, DistanceBadgesCoverTheBandAroundTheExploredAreaAndFollowExploration) {
    const auto banded = [] {
        std::set<GridPos> cells;
        for (const auto& [position, distance] : Exploration::UnexploredDistances)
            if (distance <= DistanceIndicatorController::MaxShownDistance) cells.insert(position);
        return cells;
    };
    const auto badged = [] {
        std::set<GridPos> cells;
        for (const DistanceIndicator* badge : DistanceIndicatorController::Instance()->Pool().Active()) {
            EXPECT_EQ(badge->distance, *Exploration::UnexploredDistances.Find(badge->indicatedPosition));
            cells.insert(badge->indicatedPosition);
        }
        return cells;
    };
    // The exploration menu's button switches them on and off, and says which it does next.
    ASSERT_TRUE(engine::Ui::Press("MainTabs/ExploreButton").ok);
    Frames(40);
    const std::string button = "ExplorationMenu/ExplorationPanel/Content/DistancesButton";
    ASSERT_TRUE(engine::Ui::Press(button).ok) << engine::Ui::Press(button).reason;
    Frames(2);
    ASSERT_TRUE(DistanceIndicatorController::Instance()->Active());
    EXPECT_LT(banded().size(), Exploration::UnexploredDistances.size()); // not the whole sea
    EXPECT_EQ(badged(), banded());
    for (const GridPos& fringe : Exploration::Fringe()) EXPECT_TRUE(badged().contains(fringe));

    // Exploring a fringe tile drops its badge and brings the band one step further out.
    const GridPos explored = *Exploration::Fringe().begin();
    Exploration::ForceExplore(explored);
    EXPECT_FALSE(badged().contains(explored));
    EXPECT_EQ(badged(), banded());

    ASSERT_TRUE(engine::Ui::Press(button).ok);
    Frames(2);
    EXPECT_FALSE(DistanceIndicatorController::Instance()->Active());
    EXPECT_EQ(DistanceIndicatorController::Instance()->Pool().PoolIndex(), 0u);
}

TEST_F(MapEffectsTest, BadgesStayUnderTheirTileAtEveryZoomAndWhileTheCameraMoves) {
    DistanceIndicatorController::Toggle();
    Frames(1);
    const DistanceIndicator& badge = *DistanceIndicatorController::Instance()->Pool().Active()[0];
    const MapTile& tile = *Map::GetMapTile(badge.indicatedPosition);
    engine::Camera& camera = *engine::Camera::Main();
    const Vec3 start = camera.Position();
    // Where the badge's centre must be: its tile's centre on screen, a little below it (in canvas units).
    const auto expected = [&] {
        const Vec2 tileAt = engine::UiCanvas::ToCanvas(camera.WorldToScreen(Map::GetWorldPosition(tile)));
        return tileAt - Vec2{0.0f, MapBadge::offset * camera.PixelsPerUnit() / engine::UiCanvas::Scale()};
    };
    const auto at = [&] { return badge.background->AnchoredPosition(); };
    for (const float size : {2.0f, 5.0f, 9.0f}) {
        camera.orthographicSize = size;
        Frames(1);
        EXPECT_NEAR(at().x, expected().x, 0.5f) << "size " << size;
        EXPECT_NEAR(at().y, expected().y, 0.5f) << "size " << size;
    }
    // Moved in small steps, as a glide moves it: the badge is in place on every frame.
    for (int step = 1; step <= 5; ++step) {
        camera.SetPosition(start + Vec3{0.3f * step, -0.2f * step, 0.0f});
        Frames(1);
        EXPECT_NEAR(at().x, expected().x, 0.5f) << "step " << step;
        EXPECT_NEAR(at().y, expected().y, 0.5f) << "step " << step;
    }
}

TEST_F(MapEffectsTest, SmokeEmittersRejoinThePoolOnlyOnceTheirPuffsHaveFaded) {
    SmokeEffectController& smoke = *SmokeEffectController::Instance();
    ASSERT_EQ(smoke.PoolSize(), 10u);
    // Eleven smoking buildings need one emitter more than the pool holds.
    std::vector<Building*> works;
    for (const GridPos& p : FreeTiles(11)) works.push_back(Buildings::ConstructNew("cement", p, false));
    ASSERT_NE(smoke.EffectsOf(works[0]), nullptr);
    EXPECT_EQ(smoke.EffectsOf(works[0])->size(), 1u);
    EXPECT_EQ(smoke.PoolSize(), 0u);
    EXPECT_EQ(smoke.EmitterCount(), 11u);
    Frames(60);

    const GridPos freed = works[0]->MapPosition();
    Buildings::Deconstruct(works[0]);
    EXPECT_EQ(smoke.EffectsOf(works[0]), nullptr);
    Frames(5);
    EXPECT_EQ(smoke.PoolSize(), 0u); // its puffs are still in the air
    Frames(600);
    EXPECT_EQ(smoke.PoolSize(), 1u);

    // A new building takes the returned emitter instead of making one.
    Buildings::ConstructNew("cement", freed, false);
    EXPECT_EQ(smoke.PoolSize(), 0u);
    EXPECT_EQ(smoke.EmitterCount(), 11u);
}

TEST_F(MapEffectsTest, TwoHarvestsInQuickSuccessionShowTwoIndependentPopups) {
    ResourceHarvestAnimationController& popups = *ResourceHarvestAnimationController::Instance();
    ASSERT_EQ(popups.PoolSize(), 8u);
    const std::vector<GridPos> tiles = FreeTiles(2);
    const auto runningNow = [&] {
        std::vector<ResourceHarvestAnimator*> running;
        for (ResourceHarvestAnimator* popup : popups.All())
            if (popup->Running()) running.push_back(popup);
        return running;
    };
    ManualHarvest::HarvestEvent.Raise(tiles[0], Stock("food", 5));
    ASSERT_EQ(runningNow().size(), 1u);
    std::vector<ResourceHarvestAnimator*> running = runningNow();
    Frames(20);
    ManualHarvest::HarvestEvent.Raise(tiles[1], Stock("wood", 3));
    Frames(1);
    for (ResourceHarvestAnimator* popup : runningNow())
        if (popup != running[0]) running.push_back(popup);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(popups.PoolSize(), 6u);
    EXPECT_GT(running[0]->Progress(), running[1]->Progress());
    EXPECT_NE(running[0]->startPosition, running[1]->startPosition);

    // The first ends on its own time, the second goes on.
    Frames(45);
    EXPECT_FALSE(running[0]->Running());
    EXPECT_TRUE(running[1]->Running());
    EXPECT_EQ(popups.PoolSize(), 7u);
    Frames(30);
    EXPECT_FALSE(running[1]->Running());
    EXPECT_EQ(popups.PoolSize(), 8u);
}

TEST_F(MapEffectsTest, AFoundItemIsCountedAtOnceAndItsIconFliesUpThenToTheInventoryTab) {
    ItemPickupAnimationController& flights = *ItemPickupAnimationController::Instance();
    ASSERT_EQ(flights.PoolSize(), 2u);
    const ItemData* chest = ItemsData::GetData("chest1");
    ASSERT_NE(chest, nullptr);
    const int before = Inventory::GetCount("chest1");
    // Three at once: the pool of two grows by one.
    for (int i = 0; i < 3; ++i) {
        Inventory::Add("chest1");
        ItemPickupAnimationController::AnimateNewItem(*chest, 300.0f, 600.0f);
    }
    EXPECT_EQ(Inventory::GetCount("chest1"), before + 3);
    EXPECT_EQ(flights.Flying(), 3u);
    EXPECT_EQ(flights.All().size(), 3u);

    const ItemPickUpAnimator& icon = *flights.All()[0];
    const Vec2 start = icon.startPosition;
    const Vec2 end = icon.endPosition;
    EXPECT_NE(start, end);
    Frames(static_cast<int>(icon.stage1Duration * 60.0f) + 2);
    // Risen by its distance, upwards within the angle limit, and on its way to the tab.
    EXPECT_EQ(icon.stage, 2);
    EXPECT_NEAR((icon.intermediatePosition - start).Magnitude(), icon.distance, 0.01f);
    EXPECT_GT(icon.intermediatePosition.y - start.y, icon.distance * 0.7f);
    Frames(static_cast<int>(icon.stage2Duration * 30.0f));
    const Vec2 halfWay = icon.Position();
    EXPECT_GT((halfWay - icon.intermediatePosition).Magnitude(), 1.0f);
    EXPECT_GT((end - halfWay).Magnitude(), 1.0f);

    Frames(static_cast<int>(icon.stage2Duration * 30.0f) + 5);
    EXPECT_EQ(flights.Flying(), 0u);
    EXPECT_EQ(flights.PoolSize(), 3u);
    EXPECT_EQ(icon.Position(), end);
    EXPECT_EQ(Inventory::GetCount("chest1"), before + 3); // shown, never added twice
}

TEST_F(MapEffectsTest, TheTutorialBoxFitsItsOwnTextWhateverCameBefore) {
    TutorialNotification& box = Notifications::Tutorial();
    const auto heightFor = [&](const std::string& text) {
        if (box.Visible()) box.Close();
        Frames(40);
        EXPECT_TRUE(box.DisplayTutorialMessage({"Title", text, {}}));
        Frames(40);
        const engine::UiElement* element = engine::Ui::Find("Notifications/Tutorial/Box");
        return element ? element->SizeDelta().y : 0.0f;
    };
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word ";
    const float longFirst = heightFor(longText);
    const float shortAfterLong = heightFor("Short.");
    const float longAfterShort = heightFor(longText);
    const float shortAgain = heightFor("Short.");
    EXPECT_GT(longFirst, shortAfterLong + 100.0f);
    EXPECT_FLOAT_EQ(longFirst, longAfterShort);
    EXPECT_FLOAT_EQ(shortAfterLong, shortAgain);
    // Room for every line of the long text at the box's full width.
    const auto* message = engine::Ui::Find<engine::UiText>("Notifications/Tutorial/Box/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_GE(longAfterShort, message->Lines().size() * message->LineHeight() + 340.0f);
}

} // namespace
