/*
 * Drives the context menu by hand, with its own state machine and no scene. A tap selects a tile
 * on the map, and the menu answers with one of three faces: Unexplored, Empty or Occupied. Changes
 * made behind the menu's back, such as finished research or spent lumber, show after UpdateState,
 * which stands for one frame. The buttons are called as methods, so a press on a disabled one can
 * be tested too. Map, exploration, research and resources are static, so the fixture sets them up
 * before a test and cleans up after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "core/Log.h"
#include "economy/NaturalFeaturesData.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "ui/LevelIndications.h"
#include "ui/context/panel_TradeIn.h"
#include "ui/menu_ContextControllerNEW.h"

namespace {
// Tiles (0..3, 0) are grass; (0, 0) and (1, 0) are explored, (2, 0) is on the fringe, (3, 0) is not.
class ContextMenuTest : public PanelTest {
protected:
    // The base fixture goes first, since the tiles and stocks set here build on it. The menu is
    // created before the machine gets it. The amounts matter to the tests: 5000 lumber less a
    // farm's 500 gives the 4500 they expect.
    void SetUp() override {
        PanelTest::SetUp();
        Log::DoDevLog = false;
        Log::SetPlatformSink([this](std::string_view line, bool) { lines.emplace_back(line); });
        Exploration::ClearAll();
        Exploration::ForceExplore(GridPos(0, 0));
        Exploration::ForceExplore(GridPos(1, 0));
        Hold({Stock("lumber", 5000), Stock("workers", 500), Stock("food", 5000), Stock("stone", 100)});
        menu.OnCreate();
        menuMachine.Add(&menu);
        // The hooks are static and capture this fixture, so TearDown must empty them before the
        // fixture is gone.
        LevelIndications::OnStart = [this](const std::string& type) { indications.push_back(type); };
        LevelIndications::OnEnd = [this] { indications.push_back("end"); };
    }
    void TearDown() override {
        // Closes the menu first, while its hooks, the selection and the map are still in place;
        // the cleanup below then takes them away.
        menuMachine.TransitionTo(std::string());
        menu.OnDestroy();
        LevelIndications::OnStart = nullptr;
        LevelIndications::OnEnd = nullptr;
        Log::SetPlatformSink({});
        Log::DoDevLog = true;
        Map::ClearSelection(false);
        Exploration::ClearAll();
        PanelTest::TearDown();
    }
    // A tap on the tile with the menu open (or opening it).
    void Tap(int x) {
        Map::Select(GridPos(x, 0));
        // An open menu follows the selection by itself. A closed one is opened only if the tap
        // left a tile selected, because the map can refuse a tile.
        if (!menu.Active() && Map::Selected()) menuMachine.TransitionTo(&menu);
    }
    // Empty when the menu shows no face.
    std::string Face() const { return menu.CurrentFace() ? menu.CurrentFace()->StateKey() : ""; }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Puts a new forest on the tile; used before the tap, so the face is built with it.
    static void Forest(int x) {
        auto forest = std::make_shared<NaturalFeature>();
        forest->type = "forest";
        forest->displayName = "Forest";
        Map::GetMapTile(GridPos(x, 0))->SetNaturalFeature(forest);
    }

    // Declared before the machine, which keeps a pointer to it: members are destroyed in reverse
    // order, so the machine goes first.
    menu_ContextControllerNEW menu;
    Corvex::StateMachine::StateMachine<Corvex::StateMachine::IState> menuMachine;
    std::vector<std::string> lines;
    // Building types in the order their indications started, with "end" for each time they were
    // ended.
    std::vector<std::string> indications;
};

TEST_F(ContextMenuTest, TheFaceFollowsTheTileWithItsLogLine) {
    // Without this research the fringe tile is not explorable, and the tap would select nothing.
    Researches::SetComplete("scouting", true);
    Tap(2);
    EXPECT_EQ(Face(), "Unexplored");
    EXPECT_TRUE(Logged("(ContextMenu) Unexplored state!"));
    Tap(0);
    EXPECT_EQ(Face(), "Empty");
    EXPECT_TRUE(Logged("(ContextMenu) Current selection is empty"));
    Buildings::ConstructNew("farm", GridPos(1, 0), false);
    Tap(1);
    EXPECT_EQ(Face(), "Occupied");
    EXPECT_TRUE(Logged("(ContextMenu) Current selection is occupied"));

    Map::ClearSelection(false);
    menuMachine.TransitionTo(std::string());
    // Opened directly, because Tap does not open the menu without a selection. The menu then has
    // to leave again by itself, so the machine ends with no current state.
    menuMachine.TransitionTo(&menu);
    EXPECT_TRUE(Logged("(ContextMenu) Map.Selected is null! Transitioning state..."));
    EXPECT_EQ(menuMachine.Current(), nullptr);
}

TEST_F(ContextMenuTest, ConstructListFollowsTerrainAndFeature) {
    Tap(0);
    EXPECT_EQ(menu.emptyTilePanel.ShownTypes(),
              (std::vector<std::string>{"farm", "sawmill", "monument", "launch pad"}));
    EXPECT_FALSE(menu.emptyTilePanel.noBuildingTextShown);
    // The title is the terrain's name on bare ground; a natural feature replaces it, as the forest
    // does below.
    EXPECT_EQ(menu.emptyTilePanel.title, "Grassland");

    Forest(1);
    Tap(1);
    EXPECT_EQ(menu.emptyTilePanel.ShownTypes(), (std::vector<std::string>{"lumber camp"}));
    EXPECT_EQ(menu.emptyTilePanel.title, "Forest");
}

TEST_F(ContextMenuTest, ConstructPanelsShowCostsLockAndAffordability) {
    Tap(0);
    // This list also holds cards that are hidden on this tile, so its positions differ from
    // ShownTypes: the sawmill is second among the shown types but has index 2 here, and the launch
    // pad has index 4.
    const auto& panels = menu.emptyTilePanel.constructPanels;
    const panel_ConstructBuildingNEW& farm = *panels[0].panel;
    ASSERT_EQ(farm.costControllers.size(), 2u);
    EXPECT_EQ(farm.costControllers[0].cost, "500");
    EXPECT_EQ(farm.costControllers[0].tone, TextTone::Default);
    EXPECT_EQ(farm.resourceIcon, "food");
    EXPECT_TRUE(farm.constructEnabled);

    const panel_ConstructBuildingNEW& sawmill = *panels[2].panel;
    // A card that is not researched gives nothing away: an unknown icon, no costs, and both
    // buttons off.
    EXPECT_FALSE(sawmill.researched);
    EXPECT_EQ(sawmill.buildingIcon, panel_ConstructBuildingNEW::UnknownResearchIcon);
    EXPECT_TRUE(sawmill.costControllers.empty());
    EXPECT_FALSE(sawmill.constructEnabled);
    EXPECT_FALSE(sawmill.infoEnabled);

    EXPECT_EQ(panels[4].panel->resourceIcon, ""); // the launch pad makes nothing

    // Research done elsewhere while the face is open unlocks the card on the next frame.
    Researches::SetComplete("carpentry", true);
    // The card is the same object before and after, so the reference taken above shows the change.
    menu.UpdateState();
    EXPECT_TRUE(sawmill.researched);
    EXPECT_EQ(sawmill.costControllers.size(), 1u);
    EXPECT_TRUE(sawmill.constructEnabled);

    // Spending lumber elsewhere turns the cost red and the button off on the next frame.
    ResourcePool::Assets().Set("lumber", Stock("lumber", 499));
    // One below the farm's price of 500. Its other cost keeps its normal colour, so each cost is
    // judged alone, while one shortage is enough to turn the button off.
    menu.UpdateState();
    EXPECT_EQ(farm.costControllers[0].tone, TextTone::Red);
    EXPECT_EQ(farm.costControllers[1].tone, TextTone::Default);
    EXPECT_FALSE(farm.constructEnabled);
    // Exactly the price is enough.
    ResourcePool::Assets().Set("lumber", Stock("lumber", 500));
    menu.UpdateState();
    EXPECT_EQ(farm.costControllers[0].tone, TextTone::Default);
    EXPECT_TRUE(farm.constructEnabled);
}

TEST_F(ContextMenuTest, ConstructTappedTwiceBuildsOnceAndNeverWhileTheFaceIsLeaving) {
    Tap(0);
    // Keeps hold of the card after its face has been left, as a second tap arriving late would.
    panel_ConstructBuildingNEW& farm = *menu.emptyTilePanel.constructPanels[0].panel;
    farm.BtnConstructBuilding();
    EXPECT_EQ(Face(), "Occupied");
    EXPECT_NE(Map::GetBuilding(GridPos(0, 0)), nullptr);
    // The address tells a kept building from a replaced one, which the type alone would not.
    const Building* built = Map::GetBuilding(GridPos(0, 0));
    farm.BtnConstructBuilding(); // the empty face is on its way out
    EXPECT_EQ(Map::GetBuilding(GridPos(0, 0)), built);
    // 5000 less one farm at 500: the second press neither built nor charged.
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, 4500);
    EXPECT_EQ(Buildings::All().size(), 1u);

    // Even with the face active, an occupied tile is never replaced.
    menu.emptyTilePanel.In(&menu.selectionState);
    // The face counts as active again while the tile is occupied, so what refuses here is the
    // check of the tile, not that of the face.
    farm.BtnConstructBuilding();
    EXPECT_EQ(Map::GetBuilding(GridPos(0, 0)), built);
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, 4500);
    // Takes the face back out by hand, to undo the In above before the next tap.
    menu.emptyTilePanel.Out();

    // Unaffordable or not researched: nothing happens.
    Tap(1);
    // The farm card fails on its price, 100 against 500, and the sawmill card below on its missing
    // research.
    ResourcePool::Assets().Set("lumber", Stock("lumber", 100));
    menu.UpdateState();
    menu.emptyTilePanel.constructPanels[0].panel->BtnConstructBuilding();
    menu.emptyTilePanel.constructPanels[2].panel->BtnConstructBuilding();
    EXPECT_EQ(Map::GetBuilding(GridPos(1, 0)), nullptr);
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, 100);
}

TEST_F(ContextMenuTest, UpgradeStates) {
    Buildings::ConstructNew("farm", GridPos(0, 0), false);
    Buildings::ConstructNew("monument", GridPos(1, 0), false);
    Tap(0);
    // One controller serves whichever occupied tile is selected, so this reference stays good
    // across taps.
    panel_UpgradeControllerNEW& upgrade = menu.occupiedTilePanel.upgradeController;
    EXPECT_EQ(upgrade.upgradeState, panel_UpgradeControllerNEW::ResearchMissing);
    EXPECT_TRUE(upgrade.needMoreResearchShown);
    EXPECT_TRUE(upgrade.upgradeCostControllers.empty());
    EXPECT_FALSE(upgrade.upgradeEnabled);
    // The gain is shown even while the missing research hides the costs.
    EXPECT_EQ(upgrade.upgradeRateController.text, "+0.04");
    EXPECT_EQ(menu.occupiedTilePanel.title, "Level 1 Farm");

    Researches::SetComplete("upgrades", true);
    menu.UpdateState(); // no building or network event: the next frame notices the research
    EXPECT_EQ(upgrade.upgradeState, panel_UpgradeControllerNEW::Upgradable);
    EXPECT_FALSE(upgrade.needMoreResearchShown);
    EXPECT_FALSE(upgrade.noUpgradeAvailableShown);
    EXPECT_TRUE(upgrade.upgradeEnabled);
    EXPECT_FALSE(upgrade.upgradeCostControllers.empty());

    upgrade.BtnUpgrade();
    // The level and the title change within the press, without waiting for a frame.
    EXPECT_EQ(Map::GetBuilding(GridPos(0, 0))->Level(), 2);
    EXPECT_EQ(menu.occupiedTilePanel.title, "Level 2 Farm");

    // A first upgrade share of 0 means no upgrades, research or not.
    Tap(1);
    EXPECT_EQ(upgrade.upgradeState, panel_UpgradeControllerNEW::NoUpgrades);
    EXPECT_TRUE(upgrade.noUpgradeAvailableShown);
    EXPECT_FALSE(upgrade.needMoreResearchShown);
    EXPECT_FALSE(upgrade.upgradeEnabled);
    // A building without upgrades is titled without a level.
    EXPECT_EQ(menu.occupiedTilePanel.title, "Monument");
    // The button is off, but the method is called anyway: it has to refuse by itself.
    upgrade.BtnUpgrade();
    EXPECT_EQ(Map::GetBuilding(GridPos(1, 0))->Level(), 1);
}

TEST_F(ContextMenuTest, AnotherOccupiedTileSetsTheFaceUpAgain) {
    Researches::SetComplete("upgrades", true);
    Buildings::ConstructNew("farm", GridPos(0, 0), false);
    Buildings::ConstructNew("monument", GridPos(1, 0), false);
    Tap(0);
    EXPECT_EQ(indications, (std::vector<std::string>{"farm"}));
    Tap(1);
    EXPECT_EQ(Face(), "Occupied");
    // The face stays "Occupied" from one building to the next, so no change of face sets it up
    // again. It must be redone for the new tile, and no "end" comes in between.
    EXPECT_EQ(indications, (std::vector<std::string>{"farm", "monument"}));
    EXPECT_EQ(menu.occupiedTilePanel.upgradeController.upgradeRateController.text, "+0"); // not the farm's food
    EXPECT_EQ(menu.occupiedTilePanel.refundController.rateController.text, "-1");
    menuMachine.TransitionTo(std::string());
    // Closing the menu ends the indication.
    EXPECT_EQ(indications.back(), "end");
}

TEST_F(ContextMenuTest, RefundShowsWhatComesBackAndTheLostProduction) {
    Buildings::ConstructNew("farm", GridPos(0, 0), false);
    Buildings::ConstructNew("launch pad", GridPos(1, 0), false);
    Tap(0);
    panel_RefundControllerNEW& refund = menu.occupiedTilePanel.refundController;
    ASSERT_EQ(refund.refundControllers.size(), 2u);
    // The whole price of 500 comes back, not a share of it.
    EXPECT_EQ(refund.refundControllers[0].refund, "+500");
    // The production lost with the building, so it carries a minus sign.
    EXPECT_EQ(refund.rateController.text, "-2");
    EXPECT_EQ(menu.occupiedTilePanel.productionRateDisplay, "100%");

    Tap(1); // produces nothing: an empty rate, "0%"
    EXPECT_EQ(refund.rateController.text, "");
    EXPECT_EQ(refund.rateController.iconSprite, "");
    EXPECT_EQ(menu.occupiedTilePanel.productionRateDisplay, "0%");
    EXPECT_EQ(menu.occupiedTilePanel.revenueCapacityDisplay.text, "");

    refund.Refund();
    EXPECT_EQ(Map::GetBuilding(GridPos(1, 0)), nullptr);
    // The menu stays open and turns to the empty face, since the selected tile has no building any
    // more.
    EXPECT_EQ(Face(), "Empty");
    // The launch pad's lumber has come back in full; what is still missing from the 5000 is the
    // farm's 500.
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, 4500);
}

TEST_F(ContextMenuTest, UnexploredFaceNeedsAFringeTileAndAWholePoint) {
    // A tap selects only explored or explorable tiles; a selected tile can stop being explorable.
    Researches::SetComplete("scouting", true);
    Exploration::AddExplorePoints(1, true);
    Tap(2);
    EXPECT_EQ(Face(), "Unexplored");
    EXPECT_TRUE(menu.unexploredTilePanel.exploreEnabled);
    // Takes the research back while the tile stays selected, which is how a selected tile stops
    // being explorable.
    Researches::SetComplete("scouting", false);
    menu.UpdateState();
    EXPECT_EQ(menu.unexploredTilePanel.explorePointsText, "Cannot explore this tile.");
    EXPECT_FALSE(menu.unexploredTilePanel.exploreEnabled);
    Researches::SetComplete("scouting", true);
    Map::ClearSelection(false);
    menuMachine.TransitionTo(std::string());
    // Taking 5 from 1 stops at 0 and does not go negative; the 0.9 reached below depends on that.
    Exploration::AddExplorePoints(-5, false);

    // Workers must be committed before the rate is read below, since the time is found by dividing
    // by it: 0.9 points at that rate.
    Exploration::SetWorkersCommitted(100);
    Exploration::Update(static_cast<float>(0.9 / Exploration::ExplorePointsPerSecond()));
    ASSERT_NEAR(Exploration::ExplorePointsActual(), 0.9, 1e-3);
    Tap(2);
    EXPECT_EQ(Face(), "Unexplored");
    // 0.9 points are shown as 0: a part of a point does not count and cannot be spent.
    EXPECT_EQ(menu.unexploredTilePanel.explorePointsText, "0/2 remaining");
    EXPECT_FALSE(menu.unexploredTilePanel.exploreEnabled);
    // Pressed although the button is off; the tile must stay unexplored.
    menu.unexploredTilePanel.OnExploreButton();
    EXPECT_FALSE(Exploration::IsExplored(GridPos(2, 0)));

    Exploration::SetWorkersCommitted(0);
    // Drops the 0.9 left over, so the 1 shown next comes from the whole point alone.
    Exploration::AddExplorePoints(-5, false);
    Exploration::AddExplorePoints(1, true);
    menu.UpdateState();
    EXPECT_EQ(menu.unexploredTilePanel.explorePointsText, "1/2 remaining");
    EXPECT_TRUE(menu.unexploredTilePanel.exploreEnabled);

    // Exploring the selected tile turns the open menu to the empty face.
    menu.unexploredTilePanel.OnExploreButton();
    EXPECT_TRUE(Exploration::IsExplored(GridPos(2, 0)));
    // Neither a tap nor a frame comes in between: the exploring itself changes the face.
    EXPECT_TRUE(menu.Active());
    EXPECT_EQ(Face(), "Empty");
}

TEST_F(ContextMenuTest, TradeInNeedsAnExploredMapTenPointsAndAKnownItem) {
    // Makes "overtime" the known item of this test; the name "nothing" used below is not in the
    // table.
    ItemsData::LoadFromText(
        R"({ "items": [ { "type": "overtime", "name": "Overtime", "frequency": "common", "frequencyInt": 0, "itemClass": "bonus" } ] })",
        "ui items");
    panel_TradeIn trade;
    trade.itemTypes = {"overtime"};
    // Twice the price, so it is the unexplored tiles that keep the offer hidden, not a lack of
    // points.
    Exploration::AddExplorePoints(20, false);
    trade.UpdateUI();
    EXPECT_FALSE(trade.shown); // (2, 0) and (3, 0) are still unexplored
    // A touch on the hidden offer gives no item and leaves the 20 points alone.
    EXPECT_EQ(trade.Touch(), "");
    EXPECT_EQ(Exploration::ExplorePoints(), 20);

    // With no distances left, no tile counts as unexplored, which saves exploring the map tile by
    // tile.
    Exploration::UnexploredDistances.clear();
    // 20 - 11 = 9, one short of the price: the offer is shown but off. One more point makes 10 and
    // turns it on.
    Exploration::AddExplorePoints(-11, false);
    trade.UpdateUI();
    EXPECT_TRUE(trade.shown);
    EXPECT_FALSE(trade.enabled); // 9 points
    Exploration::AddExplorePoints(1, false);
    trade.UpdateUI();
    EXPECT_TRUE(trade.enabled);

    // An empty list and a list with only an unknown item both leave nothing to give.
    for (const std::vector<std::string>& list : {std::vector<std::string>{}, std::vector<std::string>{"nothing"}}) {
        trade.itemTypes = list;
        EXPECT_EQ(trade.Touch(), "");
        EXPECT_EQ(Exploration::ExplorePoints(), 10); // refused without charging
    }
    // The unknown name is passed over, so the known one is the sure result.
    trade.itemTypes = {"nothing", "overtime"};
    const int before = Inventory::GetCount("overtime");
    EXPECT_EQ(trade.Touch(), "overtime");
    // The 10 points are the price of one trade, which leaves 0.
    EXPECT_EQ(Exploration::ExplorePoints(), 0);
    EXPECT_EQ(Inventory::GetCount("overtime"), before + 1); // in the inventory at once, not after the flight
}
} // namespace
