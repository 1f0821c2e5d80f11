// The shell in the running game: the tab badges' rule, a modal message that keeps every press from what lies
// under it, and a failed save told over another message.
#include <gtest/gtest.h>

#include "../session/SessionFixture.h"
#include "assets/UiArt.h"
#include "engine/Screen.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "persistence/AtomicFileWriter.h"
#include "progression/Chests.h"
#include "progression/Inventory.h"
#include "ui/SaveFailedNotification.h"
#include "ui/TreasureNotification.h"
#include "ui/shell/panel_Alerts.h"
#include "ui/shell/panel_MainTabs.h"

namespace {
class ShellTest : public SessionFixture {
protected:
    ShellTest() { wholeGame = true; }
    void SetUp() override {
        SessionFixture::SetUp();
        RunIntoGame();
        Frames(2);
    }
    // A finger down and up at a screen point on the next two frames.
    void TapScreen(Vec2 at) {
        using K = engine::headless::ScriptedTouch::Kind;
        const int f = loop->FramesRun() + 1;
        loop->Script({{f, 7, K::Down, at}, {f + 1, 7, K::Up, at}});
        Frames(3);
    }
};
} // namespace

TEST_F(ShellTest, ABadgePopsOnlyWhenItsCountChangesAndShowsNinePlusFromTen) {
    panel_MainTabs* tabs = panel_MainTabs::Instance();
    ASSERT_NE(tabs, nullptr);
    panel_Alerts* badge = tabs->InventoryAlerts();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->Shown()); // no items: hidden
    const int popsAtStart = badge->Pops();

    for (int i = 0; i < 3; ++i) Inventory::Add("map");
    Frames(1);
    EXPECT_TRUE(badge->Shown());
    EXPECT_EQ(badge->alertsValue, 3);
    EXPECT_EQ(badge->Pops(), popsAtStart + 1);
    EXPECT_EQ(badge->alertPanel->texture, UiArt::Texture("badge/3"));
    Frames(3);
    EXPECT_GT(badge->CurrentScale(), 1.0f); // growing
    Frames(30);
    EXPECT_EQ(badge->Pops(), popsAtStart + 1); // the same count every frame: no further pop
    EXPECT_FLOAT_EQ(badge->CurrentScale(), 1.0f);

    for (int i = 0; i < 6; ++i) Inventory::Add("map");
    Frames(1);
    EXPECT_EQ(badge->alertPanel->texture, UiArt::Texture("badge/9"));
    Inventory::Add("map");
    Frames(1);
    EXPECT_EQ(badge->alertsValue, 10);
    EXPECT_EQ(badge->alertPanel->texture, UiArt::Texture("badge/9+"));
    EXPECT_EQ(badge->Pops(), popsAtStart + 3);

    EXPECT_EQ(panel_Alerts::PictureFor(0), "badge/0");
    EXPECT_EQ(panel_Alerts::PictureFor(10), "badge/9+");
    EXPECT_EQ(panel_Alerts::PictureFor(250), "badge/9+");
    EXPECT_EQ(panel_Alerts::TextFor(12), "9+");
}

TEST_F(ShellTest, AnOpenMessageBlocksTheTabsAndTheMapUntilItHasGone) {
    const Vec2 middle = engine::Screen::Size() * 0.5f;
    Inventory::Add("chest1");
    Chests::Use("chest1");
    Frames(20);
    ASSERT_TRUE(Notifications::Treasure().Active());

    const engine::UiPressResult tab = engine::Ui::Press("MainTabs/ExploreButton");
    EXPECT_FALSE(tab);
    EXPECT_NE(tab.reason.find("covered by Notifications/Treasure"), std::string::npos) << tab.reason;
    EXPECT_TRUE(engine::Ui::IsPointerOverInterface(middle));
    // A tap beside the message, on the start of the island, selects nothing.
    const Vec2 island{engine::Screen::Size().x * 0.5f, engine::Screen::Size().y * 0.62f};
    TapScreen(island);
    EXPECT_EQ(Map::Selected(), nullptr);

    ASSERT_TRUE(engine::Ui::Press("Notifications/Treasure/Box/LaterButton"));
    EXPECT_TRUE(engine::Ui::IsPointerOverInterface(middle)); // still shrinking
    Frames(30);
    EXPECT_FALSE(engine::Ui::IsPointerOverInterface(middle));
    EXPECT_TRUE(engine::Ui::Press("MainTabs/ExploreButton"));
    TapScreen(island); // the same tap, once the message has gone, selects a tile
    EXPECT_NE(Map::Selected(), nullptr);
}

TEST_F(ShellTest, AFailedSaveIsToldOverAnOpenMessageAndItsButtonClosesOnlyItself) {
    Inventory::Add("chest1");
    Chests::Use("chest1");
    Frames(20);
    ASSERT_TRUE(Notifications::Treasure().Active());
    AtomicFileWriter::Fault = [](AtomicFileWriter::Step step, std::size_t, std::size_t wanted) {
        return step == AtomicFileWriter::Step::Write ? 0 : wanted; // a full disk
    };
    SceneController::Instance()->Autosave();
    AtomicFileWriter::Fault = nullptr;
    Frames(20);
    ASSERT_TRUE(Notifications::SaveFailed().Active());

    const engine::UiPressResult ok = engine::Ui::Press("Notifications/SaveFailed/Box/OkButton");
    ASSERT_TRUE(ok) << ok.reason;
    Frames(30);
    EXPECT_FALSE(Notifications::SaveFailed().Active());
    EXPECT_TRUE(Notifications::Treasure().Active());
    EXPECT_TRUE(engine::Ui::Press("Notifications/Treasure/Box/LaterButton"));
}
