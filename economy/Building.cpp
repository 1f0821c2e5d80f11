/*
 * Tracks what one building produces and has cost so far, and works out what its next level adds.
 * Setting a type copies the base amounts from the type table and computes the first step; each
 * upgrade applies the step computed earlier, then computes the following one. The processes and
 * costs, and their next steps, are lists matched by index to the type's record. Saving stores only
 * type, level and position, so loading rebuilds the rest by replaying the upgrades.
 */
#include "economy/Building.h"

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"
#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/ResourcePool.h"
#include "persistence/Serializer.h"

using Corvex::Serialization::Serializer;

namespace {
// A saved level beyond this can only come from damaged data (and would take ages to replay).
constexpr std::int32_t MaxLoadedLevel = 100000;
} // namespace

Building::Data Building::Data::CopyFrom(const Data& other) {
    Data data;
    data.Name = other.Name;
    data.Type = other.Type;
    data.Description = other.Description;
    data.ResourceProcesses = other.ResourceProcesses;
    data.ResourceCost = other.ResourceCost;
    data.Tile = other.Tile;
    return data;
}

bool Building::Data::IsUpgradeExcluded(const std::string& costType) const {
    return std::find(UpgradeExcluded.begin(), UpgradeExcluded.end(), costType) != UpgradeExcluded.end();
}

Building::Building(const std::string& type, GridPos position) : position(position) { SetType(type); }

const Building::Data* Building::Properties() const { return BuildingsData::GetData(type); }

// Setting the current type again changes nothing. A different type goes back to level 1 and its
// base amounts, while the pool's revenues are left as they are.
void Building::SetType(const std::string& value) {
    if (value == type) return;
    type = value;
    Initialise();
}

void Building::Initialise() {
    if (type.empty()) return;
    const Data* data = Properties();
    if (!data) throw std::out_of_range("(Building) unknown building type \"" + type + "\"");
    upgradeCounter = 0;
    upgradedProcesses = data->ResourceProcesses;
    upgradedTotalCosts = data->ResourceCost;
    // Gives the step lists one slot per base entry; CalculateNextUpgrade fills only slots that
    // exist.
    nextUpgradeAddProcesses.assign(upgradedProcesses.size(), Stock());
    nextUpgradeCosts.assign(upgradedTotalCosts.size(), Stock());
    CalculateNextUpgrade();
}

// Steps are fractions of the base amounts, not of the upgraded ones. With the default factors
// (0.02, 2, 1) p is 0.02 at level 1, 0.06 at level 2 and 0.10 at level 3, and c equals p. A
// CostExponentialFactor of 1.5 adds 0.5 * 0.02 * 4 * 2 = 0.08 at level 3, making c 0.18.
void Building::CalculateNextUpgrade() {
    const Data* data = Properties();
    if (!data) return;
    const float F = data->FirstUpgradePercent;
    const float U = data->UpgradeFactor;
    const float E = data->CostExponentialFactor;
    const float n = static_cast<float>(upgradeCounter);
    const float p = F + ((F * n) * U);
    const float c = p + ((((E - 1.0f) * F) * (n * n)) * U);
    for (std::size_t i = 0; i < data->ResourceProcesses.size() && i < nextUpgradeAddProcesses.size(); ++i)
        nextUpgradeAddProcesses[i] = data->ResourceProcesses[i] * static_cast<double>(p);
    for (std::size_t i = 0; i < data->ResourceCost.size() && i < nextUpgradeCosts.size(); ++i) {
        const Stock& cost = data->ResourceCost[i];
        // An excluded resource keeps its slot with amount 0, so the indices still match
        // upgradedTotalCosts.
        nextUpgradeCosts[i] =
            data->IsUpgradeExcluded(cost.resource) ? Stock(cost.resource, 0.0) : cost * static_cast<double>(c);
    }
}

void Building::Upgrade() {
    const Data* data = Properties();
    if (!data) throw std::out_of_range("(Building.Upgrade) unknown building type \"" + type + "\"");
    const bool started = Buildings::Started();
    // The counter rises first, but both loops still use the step computed for the old level; only
    // the call after them moves on to the next.
    upgradeCounter += 1;
    for (std::size_t i = 0; i < nextUpgradeAddProcesses.size(); ++i) {
        ResourcePool::AddRevenue(nextUpgradeAddProcesses[i]);
        upgradedProcesses[i].amount = upgradedProcesses[i].amount + nextUpgradeAddProcesses[i].amount;
    }
    for (std::size_t i = 0; i < nextUpgradeCosts.size(); ++i) {
        if (data->IsUpgradeExcluded(nextUpgradeCosts[i].resource)) continue;
        // Before the session starts the cost is not charged, yet it is still added to the total
        // below, so a replayed building refunds its upgrades too.
        if (started) ResourcePool::SubtractAsset(nextUpgradeCosts[i]);
        upgradedTotalCosts[i].amount = upgradedTotalCosts[i].amount + nextUpgradeCosts[i].amount;
    }
    CalculateNextUpgrade();
    if (started) {
        ResourcePool::Rebuild();
        ModifiedEvent.Raise(BuildingEventArgs(this, false));
    }
}

void Building::SetLevel(int level) {
    if (type.empty()) return;
    // From level 1, SetLevel(3) upgrades twice and ends at 3; from level 2 it would end at 4.
    // Values of 1 or less do nothing.
    for (int i = 1; i < level; ++i) Upgrade();
}

void Building::Save(std::ostream& stream, const Building* building) {
    if (!building) {
        Log::PrintError("(Building.Save) building is null!");
        return;
    }
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, building->type);
    Serializer::Serialize(stream, static_cast<std::int32_t>(building->Level()));
    Serializer::Serialize(stream, static_cast<std::int32_t>(building->position.x));
    Serializer::Serialize(stream, static_cast<std::int32_t>(building->position.y));
    Serializer::Serialize(stream, static_cast<std::int32_t>(building->position.z));
}

// Reads the fields in the order Save writes them, and checks type and level before any upgrade can
// touch the pool. A level of 1 or less gives a building at level 1.
std::shared_ptr<Building> Building::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    const std::string type = Serializer::DeserializeToString(stream).value_or("");
    const std::int32_t level = Serializer::DeserializeToInt(stream);
    GridPos position;
    position.x = Serializer::DeserializeToInt(stream);
    position.y = Serializer::DeserializeToInt(stream);
    position.z = Serializer::DeserializeToInt(stream);
    if (!BuildingsData::GetData(type))
        throw std::runtime_error("(Building.Load) saved building type \"" + type + "\" is not in the table");
    if (level > MaxLoadedLevel)
        throw std::runtime_error("(Building.Load) saved level " + std::to_string(level) + " is out of range");
    auto building = std::make_shared<Building>(type, position);
    for (std::int32_t i = 1; i < level; ++i) building->Upgrade();
    return building;
}

void Building::ClearAll() { ModifiedEvent.Clear(); }
