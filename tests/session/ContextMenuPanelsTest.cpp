// The tile context menu and the resource bar as a player reaches them: by pressing their widgets.
#include "SessionFixture.h"

#include "engine/Ui.h"
#include "rules/PlayRules.h"
#include "ui/menu_ContextControllerNEW.h"
#include "ui/menu_ResourceControllerNEW.h"

namespace {
class ContextMenuPanelsTest : public SessionFixture {
protected:
    ContextMenuPanelsTest() { wholeGame = true; }

    // An explored tile of the start where a farm may stand.
    static GridPos FarmTile() {
        for (const GridPos& p : Exploration::ExploredTiles())
            if (PlayRules::WhyNotBuild("farm", p).empty()) return p;
        ADD_FAILURE() << "no tile for a farm in the start block";
        return GridPos(0, 0);
    }
    static std::string FarmButton() {
        return "ContextMenu/SafeZone/Empty/Body/ListArea/List/Content/Construct[farm]/ConstructButton";
    }
};

TEST_F(ContextMenuPanelsTest, ConstructButtonBuildsOnceAndTakesNoPressWhileTheFaceSlidesAway) {
    RunIntoGame();
    const GridPos tile = FarmTile();
    Map::Select(tile);
    Frames(30); // the empty face slides up
    const double lumber = ResourcePool::Assets()["lumber"].amount;
    ASSERT_TRUE(engine::Ui::Press(FarmButton())) << engine::Ui::Press(FarmButton()).reason;
    ASSERT_NE(Map::GetBuilding(tile), nullptr);
    const Building* farm = Map::GetBuilding(tile);
    EXPECT_EQ(menu_ContextControllerNEW::Instance()->CurrentFace()->StateKey(), "Occupied");

    Frames(2); // the empty face is on its way down, still on screen
    const engine::UiPressResult again = engine::Ui::Press(FarmButton());
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(Map::GetBuilding(tile), farm);
    EXPECT_EQ(Buildings::All().size(), 1u);
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, lumber - 500);

    // The resource bar shows the farm's resources: food first, lumber for its upgrade, never workers.
    const auto shown = menu_ResourceControllerNEW::Instance()->Quickbar().Shown();
    EXPECT_EQ(shown, (std::vector<std::string>{"food", "lumber"}));
}

TEST_F(ContextMenuPanelsTest, CloseButtonDeselectsAndClosesTheMenu) {
    RunIntoGame();
    Map::Select(FarmTile());
    Frames(30);
    EXPECT_EQ(SceneController::CurrentMenuState(), "ContextMenu");
    ASSERT_TRUE(engine::Ui::Press("ContextMenu/SafeZone/Empty/Header/CloseButton"));
    EXPECT_EQ(Map::Selected(), nullptr);
    EXPECT_EQ(SceneController::CurrentMenuState(), "");
    Frames(30);
    EXPECT_FALSE(engine::Ui::Find("ContextMenu/SafeZone/Empty")->Object().ActiveInHierarchy());
}
TEST_F(ContextMenuPanelsTest, DropdownTabAppearsAboveFourResourcesAndOpensTheList) {
    RunIntoGame();
    Frames(2);
    auto* bar = menu_ResourceControllerNEW::Instance();
    const std::string tab = "ResourceMenu/SafeZone/DropdownTab";
    EXPECT_FALSE(bar->DropdownShown()); // workers, food, lumber
    EXPECT_FALSE(engine::Ui::Press(tab).ok);
    ResourcePool::AddAsset(Stock("stone", 10));
    ResourcePool::AddAsset(Stock("planks", 10));
    ResourcePool::Rebuild();
    Frames(2);
    EXPECT_TRUE(bar->DropdownShown());
    ASSERT_TRUE(engine::Ui::Press(tab));
    EXPECT_TRUE(bar->IsOpen());
    Frames(30);
    EXPECT_EQ(bar->PanelHeight(), 2 * menu_ResourceControllerNEW::RowHeight + menu_ResourceControllerNEW::AddedHeight);
    EXPECT_EQ(bar->ResourceList().ActiveRows(), 2u);
}
} // namespace
