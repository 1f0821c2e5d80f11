/*
 * Plays one long scenario through the static game state: a world is generated from a fixed seed, a
 * farm is built, the objective it completes is claimed, the chest from the claim is opened and
 * scouting is bought. Later steps use what earlier ones left behind, such as the stocks, the
 * objective slots and the chest, so their order matters.
 */
#include "ProgressionFixture.h"
#include "economy/ResourceNetworkValues.h"
#include "ui/ChestOpenController.h"
#include "ui/Notifications.h"
#include "ui/TreasureNotification.h"
#include "ui/menu_ResearchControllerNEW.h"
#include "ui/panel_ObjectiveController.h"
#include "worldgen/World.h"

// From a new world to the first claimed objective, through the model's operations only.
TEST_F(ProgressionTest, ANewWorldPlaysToItsFirstCompletedObjective) {
    World::ClearAll();
    Map::SetSceneInitialized(false); // world generation happens before the session is initialised
    ResourcePool::AddAsset(Stock("workers", 250));
    ResourcePool::AddAsset(Stock("food", 8000));
    ResourcePool::AddAsset(Stock("lumber", 7000));
    World::Generate(20231223u);
    Map::SetSceneInitialized(true);
    EXPECT_EQ(Exploration::ExploredCount(), 9u);
    EXPECT_FALSE(Exploration::UnexploredDistances.empty());

    // The fixture's reset turns explore rewards off and destroys the research handler, so a test
    // that needs them has to switch both on itself.
    TileExploredHandler::SetDoExploreRewards(true);
    ResearchCompletedHandler::Create();
    Objectives::Create();
    ResourcePool::ProgressTime(1.0 / 60.0);
    Objective& first = *Objectives::Slot(0);
    EXPECT_EQ(first.Description(), "Construct 1 Farm");
    EXPECT_EQ(first.StatusMessage(), "0/1");
    EXPECT_EQ(Objectives::Slot(1)->Description(), "Construct 1 Lumber Camp");

    // Build a farm on an explored tile of the start block that takes one.
    GridPos site;
    bool found = false;
    // The loop has no break: once found is set, the condition short-circuits for the remaining
    // tiles, so site keeps the first match.
    for (const GridPos& p : Exploration::ExploredTiles())
        if (!found && Buildings::CanBuildOn("farm", p) && !Map::GetBuilding(p)) {
            site = p;
            found = true;
        }
    ASSERT_TRUE(found);
    ASSERT_TRUE(Buildings::PrerequisitesMet("farm"));
    ASSERT_TRUE(ResourcePool::CanAfford(BuildingsData::GetData("farm")->ResourceCost));
    ASSERT_NE(Buildings::ConstructNew("farm", site, false), nullptr);
    EXPECT_TRUE(first.IsComplete());
    EXPECT_EQ(first.StatusMessage(), "Complete!");
    EXPECT_EQ(Objectives::CompleteCount(), 1);
    // The stock began at 7000 and the farm takes 500, which leaves 6500.
    EXPECT_EQ(Asset("lumber"), 6500.0);

    // Read after construction, so that the building's cost doesn't enter the comparison.
    const double food = Asset("food");
    ResourcePool::ProgressTime(60.0);
    EXPECT_GT(Asset("food"), food); // the farm feeds the workers

    panel_ObjectiveController panel(0);
    panel.SetObjective(Objectives::Slot(0));
    panel.OnClaimButtonTouch();
    EXPECT_EQ(Inventory::GetCount("chest1"), 1);
    // The slot is read again instead of using first, because the claim puts another objective in
    // it.
    EXPECT_EQ(Objectives::Slot(0)->Description(), "Research Scouting");
    EXPECT_EQ(Objectives::ObjectiveIndex(), 3);

    // The reward opens, and scouting makes the fog explorable.
    ItemsData::Use("chest1");
    Notifications::Treasure().OpenNowButtonTouch();
    ChestOpenController::AcceptButtonTouch();
    EXPECT_EQ(Inventory::GetCount("chest1"), 0);
    EXPECT_FALSE(Chests::UsingChest());
    menu_ResearchControllerNEW::Select("scouting");
    menu_ResearchControllerNEW::Research();
    EXPECT_TRUE(Objectives::Slot(0)->IsComplete());
    std::size_t explorable = 0;
    for (const GridPos& p : Exploration::Fringe()) explorable += Exploration::IsExplorable(p) ? 1 : 0;
    EXPECT_GT(explorable, 0u);
}
