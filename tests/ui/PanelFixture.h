// A small economy for the interface tests: hand-made resource, building and research tables, a row of tiles,
// and a running session flag, installed fresh for every test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/ResourceModifiers.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "map/Map.h"
#include "map/MapTilesData.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

// Table order matters to the resource bar: it shows the last entries first.
inline const char* UiResources = R"({ "resources": [
  { "type": "workers", "name": "Workers", "icon": "workers", "value": 1, "components": [ { "type": "food", "amount": 1 } ] },
  { "type": "food", "name": "Food", "icon": "food", "value": 1 },
  { "type": "lumber", "name": "Lumber", "icon": "lumber", "value": 1 },
  { "type": "planks", "name": "Planks", "icon": "planks", "value": 3, "components": [ { "type": "lumber", "amount": 2 } ] },
  { "type": "stone", "name": "Stone", "icon": "stone", "value": 1 },
  { "type": "boards", "name": "Boards", "icon": "boards", "value": 2, "components": [ { "type": "lumber", "amount": 0.5 } ] }
] })";

// The entries differ where the panels branch. The farm costs workers as well as lumber; the
// sawmill costs lumber and also makes planks out of lumber, so one resource turns up twice; the
// launch pad has an empty process list and no upgrades. Changing a cost or a product here changes
// the rows the quickbar tests expect.
inline const char* UiBuildings = R"({ "buildings": [
  { "type": "farm", "name": "Farm", "process": [ { "type": "food", "amount": 2 } ],
    "cost": [ { "type": "lumber", "amount": 500 }, { "type": "workers", "amount": 50 } ],
    "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "" ] },
  { "type": "lumber camp", "name": "Lumber Camp", "process": [ { "type": "lumber", "amount": 2 } ],
    "cost": [ { "type": "food", "amount": 800 } ], "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "forest" ] },
  { "type": "sawmill", "name": "Sawmill", "process": [ { "type": "planks", "amount": 0.5 } ],
    "cost": [ { "type": "lumber", "amount": 2000 } ], "prerequisites": [ "carpentry" ],
    "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "" ] },
  { "type": "monument", "name": "Monument", "process": [ { "type": "stone", "amount": 1 } ],
    "cost": [ { "type": "stone", "amount": 10 } ], "firstUpgradePercent": 0,
    "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "" ] },
  { "type": "launch pad", "name": "Launch Pad", "process": [], "cost": [ { "type": "lumber", "amount": 10 } ],
    "hasUpgrades": false, "canBuildOn": [ "grass" ], "mustBuildOnFeature": [ "" ] }
] })";

// The sawmill's prerequisite above must match the type "carpentry" in this table.
inline const char* UiResearches = R"({ "researches": [
  { "type": "carpentry", "name": "Carpentry" }, { "type": "upgrades", "name": "Upgrades" },
  { "type": "scouting", "name": "Scouting" } ] })";

class PanelTest : public ::testing::Test {
protected:
    // The economy lives in static classes, so state would leak from one test to the next without
    // the clearing here and in TearDown. The resource table goes in before the building table,
    // whose costs and products refer to resources by type.
    void SetUp() override {
        ResourceModifiers::log = false;
        ResourcesData::LoadFromText(UiResources, "ui resources");
        ResourcePool::ClearAll();
        BuildingsData::LoadFromText(UiBuildings, "ui buildings");
        ResearchesData::LoadFromText(UiResearches, "ui researches");
        Researches::ClearAll();
        MapTile::Data grass;
        grass.type = "grass";
        grass.name = "Grassland";
        // The terrain type is registered before the tiles below name it.
        MapTilesData::SetAll({grass});
        Map::ClearAll();
        // Four tiles in a row, (0, 0) to (3, 0), leave room for several buildings side by side in
        // one test.
        for (int x = 0; x < 4; ++x) Map::SetTerrainTile(GridPos(x, 0), "grass", 0);
        Map::SetSceneInitialized(true);
    }
    // SetUp has no Buildings::ClearAll of its own, so the buildings of a test are removed here,
    // before the map they stand on. The loaded tables stay as they are, since the next SetUp loads
    // them again.
    void TearDown() override {
        Buildings::ClearAll();
        Map::ClearAll();
        Researches::ClearAll();
        ResourcePool::ClearAll();
        ResourceModifiers::log = true;
    }
    // Replaces the assets and builds a fresh evaluation.
    static void Hold(std::initializer_list<Stock> stocks) {
        // Sets just the listed resources. SetUp has emptied the pool, so after a test's first call
        // these are the whole stock.
        for (const Stock& s : stocks) ResourcePool::Assets().Set(s.resource, s);
        // Runs after the last Set, so that one evaluation takes in the complete list.
        ResourcePool::Rebuild();
    }
};
