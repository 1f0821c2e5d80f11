/*
 * Keeps the list of placed buildings in step with the resource pool and the map. A new building is
 * paid for, listed, then has its revenue declared, is put on the map and announced. Removal takes
 * it off the list first, then undoes revenue and map entry and raises the event while a local
 * owner keeps it alive. Loading skips the payment but shares the initialisation step.
 */
#include "economy/Buildings.h"

#include <algorithm>

#include "core/Log.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourcePool.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "persistence/Serializer.h"
#include "progression/Researches.h"

using Corvex::Serialization::Serializer;

namespace {
std::vector<std::shared_ptr<Building>>& Registry() {
    static std::vector<std::shared_ptr<Building>> all;
    return all;
}

// Takes the building out of All and hands back the owner, which keeps it alive for the removal event.
std::shared_ptr<Building> Detach(Building* building) {
    auto& all = Registry();
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& b) { return b.get() == building; });
    if (it == all.end()) return nullptr;
    // Copied before the erase, which could otherwise destroy the building while the caller still
    // uses the raw pointer.
    std::shared_ptr<Building> owner = *it;
    all.erase(it);
    return owner;
}

bool Listed(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

const std::vector<std::shared_ptr<Building>>& Buildings::All() { return Registry(); }

bool Buildings::Started() { return Map::SceneInitialized(); }

Building* Buildings::ConstructNew(const std::string& type, GridPos position, bool removeCurrent) {
    const Building::Data* data = BuildingsData::GetData(type);
    if (!data) {
        Log::PrintError("Building type not found!");
        return nullptr;
    }
    if (Building* current = Map::GetBuilding(position)) {
        if (!removeCurrent) {
            Log::PrintError("(Buildings.New) Building already exists at position! {0}",
                            fmt::format("({0}, {1}, {2})", position.x, position.y, position.z));
            return nullptr;
        }
        // The owner looks unused but must outlive the clean-up call, which reads the building and
        // passes it to event handlers.
        std::shared_ptr<Building> owner = Detach(current);
        CleanUpRemovedBuilding(current);
    }
    auto building = std::make_shared<Building>(type, position);
    // Paid before InitializeNewBuilding, so that the rebuild in there comes after the charge.
    ResourcePool::SubtractAsset(data->ResourceCost);
    Registry().push_back(building);
    InitializeNewBuilding(building.get());
    return building.get();
}

// Adds only the base revenue, since Upgrade declares its own increments. A process of 10 loaded at
// level 3 with default factors has already added 0.2 and 0.6; the 10 added here makes 10.8, the
// same as its UpgradedProcesses. The type must be in the table, as the record is used unchecked.
void Buildings::InitializeNewBuilding(Building* building) {
    const Building::Data* data = building->Properties();
    ResourcePool::AddRevenue(data->ResourceProcesses);
    const bool started = Started();
    if (started) ResourcePool::Rebuild();
    Map::AddBuilding(building, building->MapPosition());
    if (started) BuildingEvent.Raise(BuildingEventArgs(building, false));
}

void Buildings::Deconstruct(Building* building) {
    if (!building) return;
    // Refunded before the clean-up so that its rebuild follows the refund. A base cost of 100 with
    // one default upgrade gives back 102.
    ResourcePool::AddAsset(building->UpgradedTotalCosts());
    std::shared_ptr<Building> owner = Detach(building);
    CleanUpRemovedBuilding(building);
}

void Buildings::CleanUpRemovedBuilding(Building* building) {
    if (!building->UpgradedProcesses().empty()) {
        // Subtracts the upgraded amount, which is base plus increments; the table admits at most
        // one process per type, so the first entry covers it.
        ResourcePool::SubtractRevenue(building->UpgradedProcesses().front());
        if (Started()) ResourcePool::Rebuild();
    }
    Map::RemoveBuilding(building, building->MapPosition());
    // Raised whether or not the session has started, unlike the event for a new building.
    BuildingEvent.Raise(BuildingEventArgs(building, true));
}

int Buildings::BuildingCount(const std::string& buildingType) {
    int count = 0;
    for (const auto& b : Registry())
        if (b->Type() == buildingType) ++count;
    return count;
}

bool Buildings::PrerequisitesMet(const std::string& buildingType) {
    const Building::Data* data = BuildingsData::GetData(buildingType);
    return data && Researches::AllComplete(data->prerequisites);
}

bool Buildings::CanBuildOn(const std::string& buildingType, GridPos position) {
    const Building::Data* data = BuildingsData::GetData(buildingType);
    const MapTile* tile = Map::GetMapTile(position);
    if (!data || !tile) return false;
    if (!Listed(data->canBuildOnType, tile->Type())) return false;
    // A tile without a feature is looked up as an empty string, which the type must list to be
    // allowed there.
    const std::string feature = tile->NaturalFeature() ? tile->NaturalFeature()->Type() : std::string();
    return Listed(data->mustBuildOnFeature, feature);
}

void Buildings::Save(std::ostream& stream) {
    Serializer::SerializeCollection(
        stream, Registry(), [](std::ostream& s, const std::shared_ptr<Building>& b) { Building::Save(s, b.get()); });
}

void Buildings::Load(std::istream& stream) {
    auto loaded = Serializer::DeserializeToList(stream, &Building::Load);
    // The previous buildings are dropped without clean-up: no revenue is subtracted and no removal
    // event raised. A failed read leaves the list empty.
    Registry() = loaded ? std::move(*loaded) : std::vector<std::shared_ptr<Building>>{};
    for (const auto& building : Registry()) InitializeNewBuilding(building.get());
}

void Buildings::ClearAll() {
    Registry().clear();
    BuildingEvent.Clear();
}
