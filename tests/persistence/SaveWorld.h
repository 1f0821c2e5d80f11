// A regenerated world with a played-in state laid over it, for save and load tests, the benchmark and the
// fuzzers.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneController.h"
#include "core/StateResets.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/ResourceModifier.h"
#include "economy/ResourcePool.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "persistence/Game.h"
#include "persistence/IdleTime.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/ItemData.h"
#include "progression/ItemsData.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/TreasureMaps.h"
#include "worldgen/World.h"

namespace SaveWorld {

// Every process-wide model class back to its start, as a reload leaves it, and the map emptied.
inline void ClearModel() {
    StateResets::ResetModel();
    Map::ClearAll();
    World::ClearAll();
    Map::SetSceneInitialized(false);
}

// The world of `seed`, as a returning player's start regenerates it before loading.
inline void Regenerate(std::uint32_t seed) {
    ClearModel();
    World::Generate(seed);
}

// A square of grass tiles instead of a generated world, for tests that load many times.
inline void SmallIsland(int side) {
    ClearModel();
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) Map::SetTerrainTile(GridPos(x, y, 0), "grass", 0);
}

struct Size {
    int buildings = 12;
    int explored = 40;
    int modifiers = 2;
};

// A played-in state over the regenerated world: assets, timed and perpetual modifiers, buildings with
// levels, completed researches, explored tiles with points and a timed exploration, a used idle budget
// a free-chest cooldown, stacks of the first item types, both objective slots and two treasure-map marks.
// Buildings go on land tiles that take them, spread over the map.
inline void Populate(const Size& size = {}) {
    ResourcePool::AddAsset(Stock("workers", 1234.5));
    ResourcePool::AddAsset(Stock("food", 8000.25));
    ResourcePool::AddAsset(Stock("lumber", 100000.1)); // the buildings below are paid from it
    ResourcePool::AddAsset(Stock("steel", 1e12 + 0.5));
    for (int i = 0; i < size.modifiers; ++i) {
        auto modifier = std::make_shared<ResourceModifier>();
        modifier->name = "bonus " + std::to_string(i);
        modifier->type = "item" + std::to_string(i);
        modifier->perpetual = i % 2 == 1;
        modifier->remainingTime = modifier->perpetual ? 0.0f : 3000.0f + static_cast<float>(i);
        modifier->revenueBonus = 0.25f * static_cast<float>(i + 1);
        modifier->efficiencyBonus = 0.1f;
        ResourcePool::AddBonus(i % 2 == 0 ? "food" : "lumber", modifier);
    }

    Researches::SetComplete("scouting", true);

    static const char* const Types[] = {"farm", "lumber camp", "city", "sawmill", "quarry"};
    int placed = 0;
    for (const auto& tile : Map::Tiles()) {
        if (placed >= size.buildings) break;
        const GridPos position = tile->Position();
        if (Map::GetBuilding(position)) continue;
        for (const char* type : Types) {
            if (!Buildings::CanBuildOn(type, position)) continue;
            if (Building* building = Buildings::ConstructNew(type, position, false)) {
                building->SetLevel(1 + placed % 7);
                ++placed;
            }
            break;
        }
    }

    int explored = 0;
    for (const auto& tile : Map::Tiles()) {
        if (explored >= size.explored) break;
        if (Exploration::IsExplored(tile->Position())) continue;
        Exploration::ForceExplore(tile->Position());
        ++explored;
    }
    Exploration::SetWorkersCommitted(37);
    Exploration::AddExplorePoints(1, false);
    Exploration::SetExplorePointsCap(5);

    IdleTime::UpdateIdleTime(engine::TimeSpan::FromMinutes(10));
    IdleTime::IncreaseLevel();
    IdleTime::UpdateIdleTime(engine::TimeSpan::FromMinutes(25));
    FreeChest::SetTimeLeft(1234.5f);

    int stack = 2;
    for (const ItemData& item : ItemsData::ItemTypes()) {
        if (stack > 4) break;
        Inventory::Add(ItemStack(item.Type(), stack++));
    }
    Objectives::Create();
    for (const auto& tile : Map::Tiles()) {
        if (TreasureMaps::MarkedTiles().size() >= 2) break;
        if (!Exploration::IsExplored(tile->Position())) TreasureMaps::MarkTile(tile->Position());
    }
}

} // namespace SaveWorld
