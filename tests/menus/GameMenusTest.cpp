// The menus behind the main tabs in the whole game scene, driven through their widgets.
#include "../session/SessionFixture.h"
#include "core/SceneController.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "persistence/IdleTime.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "rules/PlayRules.h"
#include "ui/ExplorationWorkersSlider.h"
#include "ui/Notifications.h"
#include "ui/effects/ItemPickupAnimationController.h"
#include "ui/menu_ExplorationController.h"
#include "ui/menu_InventoryController.h"
#include "ui/menu_ObjectivesController.h"
#include "ui/menu_ResearchControllerNEW.h"
#include "ui/menu_ShopController.h"
#include "ui/panel_Item.h"
#include "ui/panel_ItemList.h"
#include "ui/panel_ObjectiveController.h"
#include "ui/panel_ObjectiveSlot.h"
#include "ui/shell/panel_Alerts.h"

using engine::TimeSpan;

namespace {
class GameMenusTest : public SessionFixture {
protected:
    GameMenusTest() { wholeGame = true; }

    // Opens a menu as its tab does and lets its panel slide into place.
    void Open(Menu* menu) {
        ASSERT_NE(menu, nullptr);
        SceneController::TransitionToMenuState(menu);
        Frames(45);
    }
    void Press(const std::string& path) {
        const engine::UiPressResult result = engine::Ui::Press(path);
        ASSERT_TRUE(result.ok) << path << ": " << result.reason;
        Frames(1);
    }
    static std::string PathOf(const engine::Component& component) {
        return component.Object().GetComponent<engine::UiElement>()->Path();
    }
    // Builds the first construction the rules allow on an explored tile.
    static void BuildFarm() {
        for (int x = -2; x <= 2; ++x)
            for (int y = -2; y <= 2; ++y) {
                const GridPos p = World::StartPosition() + GridPos(x, y, 0);
                if (PlayRules::WhyNotBuild("farm", p).empty()) {
                    PlayRules::Build("farm", p);
                    return;
                }
            }
        FAIL() << "no tile for a farm";
    }
};
} // namespace

TEST_F(GameMenusTest, ResearchMenuSelectsTheFirstResearchOnItsFirstOpening) {
    RunIntoGame();
    menu_ResearchControllerNEW::ClearSelection();
    Open(menu_ResearchControllerNEW::Instance());
    EXPECT_EQ(menu_ResearchControllerNEW::Selected(), ResearchesData::ResearchList().front().Type());
    // The research button buys it through the shared rules.
    ResourcePool::Assets().Set("food", Stock("food", 1e6));
    ResourcePool::Assets().Set("lumber", Stock("lumber", 1e6));
    ResourcePool::Rebuild();
    Frames(2);
    Press("ResearchMenu/ResearchPanel/Content/Technology/ResearchButton");
    EXPECT_TRUE(Researches::IsComplete(ResearchesData::ResearchList().front().Type()));
}

TEST_F(GameMenusTest, MaxButtonSendsEveryFreeWorkerExploring) {
    RunIntoGame();
    Open(menu_ExplorationController::Instance());
    const int free = ExplorationWorkersSlider::FreeWorkers();
    ASSERT_GT(free, 0);
    Press("ExplorationMenu/ExplorationPanel/Content/MaxButton");
    EXPECT_EQ(Exploration::WorkersCommitted(), free);
    EXPECT_EQ(ExplorationWorkersSlider::FreeWorkers(), 0);
}

TEST_F(GameMenusTest, InventoryListsTheRarestFirstAndReusesEmptiedPanels) {
    RunIntoGame();
    Inventory::Add("chest1"); // common
    Inventory::Add("chest3"); // very rare
    Open(menu_InventoryController::Instance());
    panel_ItemList* list = menu_InventoryController::Instance()->itemList;
    auto shown = list->ShownPanels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->ItemType(), "chest3");
    EXPECT_EQ(shown[1]->ItemType(), "chest1");
    panel_Item* emptied = shown[1];

    Inventory::Remove("chest1");
    Frames(1);
    ASSERT_EQ(list->ShownPanels().size(), 1u);
    const std::size_t panels = list->ShownPanels().size() + list->PooledPanels();
    Inventory::Add("boom"); // legendary: takes the emptied panel back and goes on top
    Frames(1);
    shown = list->ShownPanels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->ItemType(), "boom");
    EXPECT_EQ(shown[0], emptied);
    EXPECT_EQ(list->ShownPanels().size() + list->PooledPanels(), panels); // no panel was made
}

// The claim pays the claimed task's reward at once; closing the app while the stamp lands and the reward flies
// keeps it, once.
TEST_F(GameMenusTest, AClaimPaysOnceEvenWhenTheAppClosesDuringTheStamp) {
    RunIntoGame();
    BuildFarm();
    Frames(2);
    Objective* objective = Objectives::Slot(0);
    ASSERT_TRUE(objective && objective->IsComplete()) << (objective ? objective->Description() : "none");
    const std::string reward = objective->Model().RewardItem();
    const int before = Inventory::GetCount(reward);
    const std::string claimed = objective->Description();

    Open(menu_ObjectivesController::Instance());
    panel_ObjectiveController* front = menu_ObjectivesController::Instance()->objectiveSlots[0]->Front();
    Press(PathOf(*front->claimButton));
    EXPECT_EQ(Inventory::GetCount(reward), before + 1);
    EXPECT_NE(Objectives::Slot(0)->Description(), claimed);
    Frames(10); // the stamp is still landing, and the reward's icon is in flight to the inventory tab
    ASSERT_NE(ItemPickupAnimationController::Instance(), nullptr);
    EXPECT_EQ(ItemPickupAnimationController::Instance()->Flying(), 1u);

    engine::Application::Pause();
    Restart(TimeSpan::FromSeconds(1));
    RunIntoGame();
    EXPECT_EQ(Inventory::GetCount(reward), before + 1);
    EXPECT_NE(Objectives::Slot(0)->Description(), claimed);
}

TEST_F(GameMenusTest, ShopTakesTheFreeChestAndRaisesTheIdleBudget) {
    RunIntoGame();
    menu_ShopController* shop = menu_ShopController::Instance();
    ASSERT_NE(shop, nullptr);
    Frames(1);
    const int alerts = shop->AlertCount();
    EXPECT_GE(alerts, 1);
    Open(shop);
    const int chests = Inventory::GetCount("chest2");
    if (shop->freeChest.available) {
        Press("ShopMenu/ShopPanel/Content/FreeChest/ChestButton");
        EXPECT_EQ(Inventory::GetCount("chest2"), chests + 1);
        EXPECT_FALSE(engine::Ui::Press("ShopMenu/ShopPanel/Content/FreeChest/ChestButton").ok);
    }
    const double hours = IdleTime::AvailableIdleTime().TotalHours();
    Press("ShopMenu/ShopPanel/Content/IdleTime/IdleTimeButton");
    EXPECT_GT(IdleTime::AvailableIdleTime().TotalHours(), hours);
}

// The shop tab's badge stops following the entries while the shop is open, and catches up once it closes.
TEST_F(GameMenusTest, ShopBadgeHoldsStillWhileTheShopIsOpen) {
    RunIntoGame();
    menu_ShopController* shop = menu_ShopController::Instance();
    Frames(2);
    auto* badge = engine::Ui::Find("MainTabs/ShopButton/Alerts")->Object().GetComponent<panel_Alerts>();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(shop->freeChest.available);
    const int before = badge->alertsValue;
    EXPECT_EQ(before, shop->AlertCount());
    Open(shop);
    Press("ShopMenu/ShopPanel/Content/FreeChest/ChestButton");
    Frames(3);
    EXPECT_EQ(shop->AlertCount(), before - 1);
    EXPECT_EQ(badge->alertsValue, before); // frozen while open
    Press("ShopMenu/ShopPanel/CloseButton");
    Frames(3);
    EXPECT_EQ(badge->alertsValue, before - 1);
}

// The settings message carries the sound controls, showing the stored settings; the mute toggle stores
// the one mute state.
TEST_F(GameMenusTest, SettingsMessageCarriesTheSoundControls) {
    engine::Settings::SetInt("Muted", 1);
    RunIntoGame();
    Notifications::DisplayNotificationSettings();
    Frames(40);
    auto* toggle = engine::Ui::Find<engine::UiToggle>("Notifications/Settings/Box/Sound/AudioSettings/MuteToggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->IsOn());
    Press("Notifications/Settings/Box/Sound/AudioSettings/MuteToggle");
    EXPECT_EQ(engine::Settings::GetInt("Muted"), 0);
}
