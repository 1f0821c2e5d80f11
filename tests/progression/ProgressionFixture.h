// A fresh game state for every progression test: the game's tables from data/, an empty map, no researches,
// and a fixed general random source. Small hand-made maps are drawn with PutTiles.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/DesignerData.h"
#include "core/StateResets.h"
#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/ManualHarvest.h"
#include "economy/ManualHarvestData.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourceModifiers.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "engine/RandomSource.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "progression/Bonuses.h"
#include "progression/Chests.h"
#include "progression/EfficiencyResearchesData.h"
#include "progression/Exploration.h"
#include "progression/ExplorationDelayData.h"
#include "progression/Inventory.h"
#include "progression/Items.h"
#include "progression/ItemsData.h"
#include "progression/Objectives.h"
#include "progression/ResearchCompletedHandler.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "progression/TileExploredHandler.h"
#include "progression/TreasureMaps.h"
#include "progression/WinGameHandler.h"
#include "ui/NotificationsInterface.h"
#include "ui/effects/ItemPickupAnimationController.h"
#include "ui/menu_ResearchControllerNEW.h"

// The tests work on static state that outlives the fixture object, so a new object per test isn't
// enough to separate them. SetUp therefore reloads the tables and clears the state, and TearDown
// clears it again for whatever runs next in the same process.
class ProgressionTest : public ::testing::Test {
protected:
    // Loading for each test lets a test replace a table through LoadFromText without the
    // replacement reaching the next one.
    static void LoadGameTables() {
        ResourcesData::LoadFromFile(DesignerData::File("resources.json"));
        BuildingsData::LoadFromFile(DesignerData::File("buildings.json"));
        ResearchesData::LoadFromFile(DesignerData::File("researches.json"));
        // The researches file feeds two tables, the tree itself and the efficiency modifiers; the
        // exploration file below is likewise read by two classes.
        EfficiencyResearchesData::LoadFromFile(DesignerData::File("researches.json"));
        ItemsData::LoadFromFile(DesignerData::File("items.json"));
        Bonuses::LoadFromFile(DesignerData::File("bonuses.json"));
        Chests::LoadFromFile(DesignerData::File("chests.json"));
        ExplorationDelayData::LoadFromFile(DesignerData::File("exploration.json"));
        TileExploredHandler::LoadFromFile(DesignerData::File("exploration.json"));
        ManualHarvestData::LoadFromFile(DesignerData::File("harvest.json"));
        Objectives::LoadFromFile(DesignerData::File("objectives.json"));
    }

    static void ResetState() {
        StateResets::ResetModel();
        StateResets::ResetInterface();
        // With the handler gone, completing a research changes its state without the handler's
        // effects until a test calls Create.
        ResearchCompletedHandler::Destroy();
        TileExploredHandler::SetDoExploreRewards(false);
        Exploration::StartExploreEvent.Clear();
        Map::ClearAll();
        PlayerInput::ClearAll();
    }

    void SetUp() override {
        ResourceModifiers::log = false;
        LoadGameTables();
        ResetState();
        NotificationsInterface::Install();
        Map::SetSceneInitialized(true);
        // Seeded last, so random numbers drawn while loading or resetting can't shift the sequence
        // a test sees.
        engine::RandomSource::Seed(12345);
    }

    void TearDown() override {
        ResetState();
        Map::SetSceneInitialized(false);
        ResourceModifiers::log = true;
    }

    // Fills the free positions of the rectangle [x0, x1] x [y0, y1] with tiles of the terrain type.
    static void PutTiles(int x0, int y0, int x1, int y1, const std::string& type) {
        // Both bounds are inclusive: (-2, -2, 2, 2) covers 5 x 5 = 25 positions, and a reversed
        // range draws nothing. Where calls overlap, the first one wins.
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (!Map::GetMapTile(GridPos{x, y, 0})) Map::SetTerrainTile(GridPos{x, y, 0}, type, 0);
    }
    // The position needs a tile already, as the result of GetMapTile is dereferenced directly;
    // call PutTiles first.
    static void PutFeature(GridPos position, const std::string& feature) {
        Map::GetMapTile(position)->SetNaturalFeature(NaturalFeaturesData::GetData(feature));
    }
    // The whole square as ocean with a grass island [-2, 2] x [-2, 2], whose middle 3 x 3 is explored as
    // world generation does it.
    static void SmallIsland() {
        // The grass has to come before the ocean: the second call covers the whole square and
        // skips what is there, so in the other order no grass would be placed.
        PutTiles(-2, -2, 2, 2, "grass");
        PutTiles(Map::MinCoordinate, Map::MinCoordinate, Map::MaxCoordinate, Map::MaxCoordinate, "ocean");
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y) Exploration::ForceExplore(GridPos{x, y, 0});
    }
    // Points can be changed here just by adding, so the first call takes a million away and the
    // second adds the wanted number. The cast drops the fraction: 2.7 adds 2.
    static void SetPoints(double points) {
        Exploration::AddExplorePoints(-1000000, false);
        Exploration::AddExplorePoints(static_cast<std::int32_t>(points), false);
    }
    static double Asset(const std::string& type) { return ResourcePool::Assets()[type].amount; }
};
