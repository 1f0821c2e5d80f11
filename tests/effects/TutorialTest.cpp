// The tutorial in the running game: the welcome sequence from the first farm to the tabs, the first opening of
// each menu, what a failing step leaves, and a returning player.
#include <gtest/gtest.h>

#include "../session/SessionFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "rules/PlayRules.h"
#include "ui/Notifications.h"
#include "ui/TutorialHandler.h"
#include "ui/WelcomeNotification.h"
#include "ui/effects/PointerAnimator.h"
#include "ui/shell/panel_MainTabs.h"
#include "worldgen/World.h"

namespace {
constexpr const char* Continue = "Notifications/Tutorial/Box/ContinueButton";

class TutorialTest : public SessionFixture {
protected:
    TutorialTest() {
        wholeGame = true;
        tutorialSeen = false;
    }
    void SetUp() override {
        SessionFixture::SetUp();
        RunIntoGame();
        Frames(40);
    }
    TutorialHandler& Handler() { return *TutorialHandler::Instance(); }
    std::string OpenTitle() {
        const TutorialNotification& n = Notifications::Tutorial();
        return n.Visible() ? n.titleText : std::string();
    }
    // Presses continue once the message has grown, and lets it shrink away.
    void PressContinue() {
        Frames(30);
        ASSERT_TRUE(engine::Ui::Press(Continue).ok) << engine::Ui::Press(Continue).reason;
        Frames(40);
    }
    void OpenMenu(const char* tab) {
        ASSERT_TRUE(engine::Ui::Press(std::string("MainTabs/") + tab).ok) << tab;
        Frames(30);
    }
    void CloseMenu(const char* tab) {
        ASSERT_TRUE(engine::Ui::Press(std::string("MainTabs/") + tab).ok) << tab;
        Frames(30);
    }
    // A tile of the start area that takes a farm (grass, no feature), and one that does not.
    GridPos FindTile(bool farmland) {
        const GridPos start = World::StartPosition();
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) {
                const GridPos p{start.x + dx, start.y + dy, 0};
                const MapTile* tile = Map::GetMapTile(p);
                if (!tile || !tile->Explored() || p == start) continue;
                const bool isFarmland = tile->Type() == "grass" && !tile->NaturalFeature();
                if (isFarmland == farmland) return p;
            }
        ADD_FAILURE() << "no such tile near the start";
        return start;
    }
    int Setting(const char* key) { return engine::Settings::GetInt(key, 0); }
    bool TabsInteractable() {
        for (engine::UiButton* b : Handler().mainButtons)
            if (!b || !b->interactable) return false;
        return true;
    }
};
} // namespace

TEST_F(TutorialTest, TheWelcomeSequenceLeadsFromTheFirstFarmToTheTabs) {
    ASSERT_NE(TutorialHandler::Instance(), nullptr);
    EXPECT_EQ(OpenTitle(), Handler().msgWelcome.title);
    EXPECT_FALSE(TabsInteractable());
    PressContinue();
    EXPECT_EQ(OpenTitle(), Handler().msgBuildAFarm.title);

    // A farm built while the message is still open does not advance the sequence.
    PlayRules::Build("farm", FindTile(true));
    Frames(2);
    EXPECT_EQ(OpenTitle(), Handler().msgBuildAFarm.title);
    PressContinue();
    EXPECT_EQ(OpenTitle(), "");

    // The hand points at the start tile, hides on farmland, comes back on a forest and on a deselection.
    PointerAnimator& pointer = *Handler().pointer;
    EXPECT_TRUE(pointer.Shown());
    EXPECT_TRUE(Handler().pointToStartingLocation);
    Map::Select(FindTile(true));
    EXPECT_FALSE(pointer.Shown());
    Map::Select(FindTile(false));
    EXPECT_TRUE(pointer.Shown());
    Map::Select(FindTile(true));
    EXPECT_FALSE(pointer.Shown());
    Map::ClearSelection(true);
    EXPECT_TRUE(pointer.Shown());
    EXPECT_TRUE(Handler().pointToStartingLocation);

    ASSERT_EQ(PlayRules::WhyNotBuild("farm", World::StartPosition()), "");
    PlayRules::Build("farm", World::StartPosition());
    Frames(2);
    EXPECT_FALSE(pointer.Shown());
    EXPECT_EQ(OpenTitle(), Handler().msgFarmCompleted.title);
    PressContinue();
    EXPECT_EQ(OpenTitle(), Handler().msgResourceMenu.title);
    EXPECT_TRUE(pointer.Shown());
    // The hand sits under the resource bar at the top, and the open box leaves the island undimmed.
    ASSERT_NE(pointer.parent, nullptr);
    EXPECT_GT(pointer.parent->AnchoredPosition().y, engine::UiCanvas::Size().y * 0.75f);
    EXPECT_EQ(engine::Ui::Find<engine::UiImage>("Notifications/Tutorial")->color.a, 0);
    EXPECT_EQ(Map::Selected(), nullptr);
    PressContinue();
    EXPECT_EQ(OpenTitle(), Handler().msgLookAround.title);
    EXPECT_FALSE(TabsInteractable());
    EXPECT_EQ(Setting("tutWelcome"), 0);
    PressContinue();
    EXPECT_EQ(OpenTitle(), "");
    EXPECT_FALSE(pointer.Shown());
    EXPECT_TRUE(TabsInteractable());
    EXPECT_EQ(Setting("tutWelcome"), 1);
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::PlayState());
}

TEST_F(TutorialTest, EachMenuExplainsItselfOnceThenGoodLuckAndARestartShowsNothing) {
    TutorialHandler::MarkComplete(); // the welcome sequence is not the subject here
    for (const char* key : {"tutObjectives", "tutExploration", "tutResearch", "tutInventory", "tutShop"})
        engine::Settings::SetInt(key, 0);
    Handler().tutObjectives = Handler().tutExploration = Handler().tutResearch = Handler().tutInventory =
        Handler().tutShop = false;
    TutorialHandler::WatchMenus();
    Frames(40);

    OpenMenu("ShopButton");
    EXPECT_EQ(OpenTitle(), Handler().msgShopMenu.title);
    PressContinue();
    EXPECT_EQ(Setting("tutShop"), 1);
    CloseMenu("ShopButton");
    OpenMenu("ShopButton");
    EXPECT_EQ(OpenTitle(), ""); // once only
    CloseMenu("ShopButton");

    // Exploring takes two messages before its flag is set.
    OpenMenu("ExploreButton");
    EXPECT_EQ(OpenTitle(), Handler().msgExplorationMenu.title);
    PressContinue();
    EXPECT_EQ(OpenTitle(), Handler().msgAssigningExplorers.title);
    EXPECT_EQ(Setting("tutExploration"), 0);
    PressContinue();
    EXPECT_EQ(Setting("tutExploration"), 1);
    CloseMenu("ExploreButton");

    for (const char* tab : {"ResearchButton", "InventoryButton"}) {
        OpenMenu(tab);
        EXPECT_NE(OpenTitle(), "") << tab;
        PressContinue();
        CloseMenu(tab);
    }
    OpenMenu("ObjectivesButton");
    EXPECT_EQ(OpenTitle(), Handler().msgObjectivesMenu.title);
    PressContinue();
    EXPECT_EQ(OpenTitle(), Handler().msgGoodLuck.title);
    PressContinue();
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::PlayState());
    for (const char* key : TutorialHandler::Keys) EXPECT_EQ(Setting(key), 1) << key;

    Restart(engine::TimeSpan::FromSeconds(30));
    RunIntoGame();
    Frames(40);
    EXPECT_EQ(OpenTitle(), "");
    EXPECT_TRUE(TabsInteractable());

    TutorialHandler::ResetTutorial();
    for (const char* key : TutorialHandler::Keys) EXPECT_EQ(Setting(key), 0) << key;
}

TEST_F(TutorialTest, AFailingStepEndsTheSequenceWithoutStoringIt) {
    Handler().msgBuildAFarm = {}; // a message without content cannot be shown
    PressContinue();
    EXPECT_EQ(OpenTitle(), "");
    EXPECT_FALSE(Handler().sequenceActive);
    EXPECT_FALSE(Handler().pointer->Shown());
    EXPECT_TRUE(TabsInteractable());
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::PlayState());
    EXPECT_EQ(Setting("tutWelcome"), 0);
    EXPECT_GE(CountLines("(TutorialHandler.Sequence2) Notification failed!"), 1);
}

TEST_F(TutorialTest, AReturningPlayerStillMeetsFirstMenuOpeningsAfterTheWelcomeBack) {
    TutorialHandler::MarkComplete();
    engine::Settings::SetInt("tutShop", 0);
    Frames(40);
    Restart(engine::TimeSpan::FromHours(2)); // long enough for the welcome-back message
    RunIntoGame();
    Frames(40);
    ASSERT_TRUE(Notifications::Welcome().Visible());
    EXPECT_EQ(OpenTitle(), "");
    Notifications::Welcome().Close();
    Frames(40);
    OpenMenu("ShopButton");
    EXPECT_EQ(OpenTitle(), Handler().msgShopMenu.title);
}
