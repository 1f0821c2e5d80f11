// The menu contract: slides that reverse from where they stand, presses only while open, and the tab
// button's toggle through the session's menu state machine.
#include <gtest/gtest.h>

#include "../session/SessionFixture.h"
#include "engine/Time.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiSystem.h"
#include "map/MapTile.h"
#include "ui/Menu.h"

namespace {
class TestMenu : public Menu {
public:
    std::string StateKey() const override { return "TestMenu"; }
    int opened = 0;

protected:
    void OnOpen() override { ++opened; }
};

class MenuTest : public SessionFixture {
protected:
    MenuTest() { wholeGame = true; }
    void SetUp() override {
        moreParts.push_back([this](engine::Scene& scene) {
            auto& object = scene.CreateObject("TestMenu", "TestMenu");
            object.AddComponent<engine::UiElement>();
            menu = &object.AddComponent<TestMenu>();
            int* presses = &pressed;
            engine::UiBlueprint::Image("Panel")
                .Fill()
                .Color({40, 60, 80, 255})
                .Child(engine::UiBlueprint::Button("Button", "Go").Box({0.5f, 0.5f}, {300, 150}).OnClick([presses] {
                    ++*presses;
                }))
                .Build(scene, &object);
            menu->mainPanel = engine::Ui::Find("TestMenu/Panel");
        });
        SessionFixture::SetUp();
        RunIntoGame();
    }
    void Slide(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        Frames(frames);
    }
    TestMenu* menu = nullptr;
    int pressed = 0;
};
} // namespace

TEST_F(MenuTest, OpenCloseAndOpenAgainWithinOneSlideEndsOpenAndInPlace) {
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->mainPanel->Object().ActiveSelf()); // hidden on its first frame
    menu->Toggle();
    EXPECT_TRUE(menu->Active());
    EXPECT_EQ(SceneController::CurrentMenuState(), "TestMenu");
    EXPECT_EQ(menu->opened, 1);
    Slide(menu->slideSeconds / 2);
    const float halfway = menu->SlidePosition();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);

    menu->Toggle(); // closes: the slide turns back from where it stands
    EXPECT_FALSE(menu->Active());
    EXPECT_EQ(SceneController::CurrentMenuState(), "");
    Frames(1);
    EXPECT_LT(menu->SlidePosition(), halfway);
    EXPECT_TRUE(menu->mainPanel->Object().ActiveSelf());      // still on its way out
    EXPECT_FALSE(engine::Ui::Press("TestMenu/Panel/Button")); // no presses while sliding out

    menu->Toggle();
    Slide(menu->slideSeconds * 1.5f);
    EXPECT_TRUE(menu->Active());
    EXPECT_EQ(menu->SlidePosition(), 1.0f);
    EXPECT_TRUE(menu->mainPanel->Object().ActiveSelf());
    EXPECT_EQ(menu->mainPanel->offsetMin.y, 0.0f); // in place
    EXPECT_TRUE(engine::Ui::Press("TestMenu/Panel/Button"));
    EXPECT_EQ(pressed, 1);

    menu->Toggle();
    Slide(menu->slideSeconds * 1.5f);
    EXPECT_FALSE(menu->mainPanel->Object().ActiveSelf()); // hidden once out of view
}

TEST_F(MenuTest, ToggleOfAnOpenMenuReturnsToTheTileContextMenuWhileATileIsSelected) {
    MapTile* tile = Map::GetMapTile(World::StartPosition());
    ASSERT_NE(tile, nullptr);
    Map::SetSelected(tile);
    menu->Toggle(); // leaves the context menu the selection opened
    EXPECT_TRUE(menu->Active());
    EXPECT_EQ(SceneController::CurrentMenuState(), "TestMenu");
    menu->Toggle();
    EXPECT_FALSE(menu->Active());
    EXPECT_EQ(SceneController::CurrentMenuState(), "ContextMenu");
}
