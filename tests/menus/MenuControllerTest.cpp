/*
 * Opens, closes and reverses a menu made of a half-height panel with one button that counts its
 * presses. The fixture empties the static interface ticker before the menu is created and again
 * before the base teardown, so callbacks of one test do not reach the next. The tests call In or
 * Out, step frames and read the slide position, where 0 is fully on screen and 1 fully away.
 */
#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "core/SceneController.h"
#include "engine/ui/UiSpec.h"
#include "ui/MenuController.h"

namespace {
class TestMenu : public MenuController {
public:
    TestMenu() : MenuController("TestMenu", 0.6f) {}
    int opened = 0;
    int closed = 0;
    void OnCreate() override {
        // The click handler holds a pointer to the member, so the menu has to outlive its button.
        int* count = &clicks;
        SetMainPanel(
            &engine::UiSpec::Image("TestPanel")
                 .Anchors({0, 0}, {1, 0.5f})
                 .Child(engine::UiSpec::Button("OkButton", "OK").Box({0.5f, 0.5f}, {300, 150}).OnClick([count] {
                     ++*count;
                 }))
                 .Build(Object().GetScene()));
    }
    int clicks = 0;

protected:
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
};

class MenuControllerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneController::UITick1().Clear();
        menu = &scene->CreateObject("Menu", "TestMenu").AddComponent<TestMenu>();
        Frames(1);
    }
    void TearDown() override {
        SceneController::UITick1().Clear();
        UiFixture::TearDown();
    }
    // Frames of 1/60 s with the interface ticker, which carries the slides.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Loop and ticker advance one for one, so Frames(60) lets a slide run for one second.
            loop->Run(1);
            SceneController::UITick1().Tick();
        }
    }
    TestMenu* menu = nullptr;
};
} // namespace

TEST_F(MenuControllerTest, SlidesUpAndDown) {
    EXPECT_FALSE(menu->MainPanel()->ActiveSelf());
    menu->In(nullptr);
    EXPECT_TRUE(menu->MainPanel()->ActiveSelf());
    EXPECT_EQ(menu->opened, 1);
    Frames(60);
    EXPECT_FALSE(menu->Sliding());
    EXPECT_FLOAT_EQ(menu->SlidePosition(), 0.0f);
    EXPECT_TRUE(engine::Ui::Press("TestPanel/OkButton").ok);
    menu->Out();
    Frames(60);
    EXPECT_FLOAT_EQ(menu->SlidePosition(), 1.0f);
    EXPECT_FALSE(menu->MainPanel()->ActiveSelf());
    EXPECT_EQ(menu->closed, 1);
}

// Open, close and open again within one slide: the second opening reverses the closing where it stands.
TEST_F(MenuControllerTest, ReversedSlideEndsOpenOnScreen) {
    menu->In(nullptr);
    Frames(12);
    menu->Out();
    // After 0.2 s of opening, 0.1 s of closing leaves the panel part way; the two bounds below
    // make sure of it.
    Frames(6);
    const float turnedAt = menu->SlidePosition();
    EXPECT_GT(turnedAt, 0.0f);
    EXPECT_LT(turnedAt, 1.0f);
    menu->In(nullptr);
    Frames(2);
    EXPECT_LT(menu->SlidePosition(), turnedAt); // going back up from there, not jumping below the screen
    Frames(60);
    EXPECT_TRUE(menu->Active());
    EXPECT_TRUE(menu->MainPanel()->ActiveSelf());
    EXPECT_FLOAT_EQ(menu->SlidePosition(), 0.0f);
}

TEST_F(MenuControllerTest, NoPressesWhileSlidingAway) {
    menu->In(nullptr);
    Frames(60);
    menu->Out();
    Frames(3);
    ASSERT_TRUE(menu->MainPanel()->ActiveSelf()); // still on its way down
    // The panel is still active here, so the refusal comes from the closing and not from a hidden
    // panel.
    EXPECT_FALSE(engine::Ui::Press("TestPanel/OkButton").ok);
    EXPECT_EQ(menu->clicks, 0);
}
