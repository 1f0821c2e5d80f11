/*
 * Drives the face of the selected building: title, production figures, upgrade and refund panels.
 * The building is looked up from the map selection at each use instead of being stored, so the
 * methods tolerate a selection without one. While the face is in, building and resource network
 * events refresh it; In subscribes and Out must unsubscribe.
 */
#include "ui/context/PanelOccupiedTile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "economy/Building.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "map/Map.h"
#include "ui/LevelIndications.h"

Building* PanelOccupiedTile::SelectedBuilding() const {
    const MapTile* tile = Map::Selected();
    return tile ? tile->Building() : nullptr;
}

void PanelOccupiedTile::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    ContextMenuState::In(stateMachine);
    // Without a building the face hands over to the empty one and returns before subscribing to
    // either event.
    if (!SelectedBuilding()) {
        if (machine) machine->TransitionTo("Empty");
        return;
    }
    // The event's argument is ignored: whichever building changed, the panels are refreshed from
    // the selected one.
    Building::ModifiedEvent.Add(this, [this](const BuildingEventArgs&) {
        const Building* building = SelectedBuilding();
        upgradeController.RefreshUpgradeUI(building);
        refundController.RefreshRefundUI(building);
        UpdateOverview();
    });
    ResourcePool::ResourceNetworkChanged.Add(this, [this](const GameLoopEventArgs&) { UpdateOverview(); });
}

void PanelOccupiedTile::Out() {
    LevelIndications::EndIndications();
    // The handlers capture this, so they have to be removed under the same key before the panel
    // goes away.
    Building::ModifiedEvent.Remove(this);
    ResourcePool::ResourceNetworkChanged.Remove(this);
    ContextMenuState::Out();
}

void PanelOccupiedTile::SetUpTile() {
    const Building* building = SelectedBuilding();
    if (!building) return;
    LevelIndications::StartIndicationsByType(building->Type());
    upgradeController.RefreshUpgradeUI(building);
    refundController.RefreshRefundUI(building);
}

void PanelOccupiedTile::UpdateUI() {
    const MapTile* tile = Map::Selected();
    const Building* building = SelectedBuilding();
    if (!tile || !building) return;
    tileImage = "terrain/" + tile->Type();
    const Building::Data* data = building->Properties();
    buildingTileImage = data ? data->Icon : std::string();
    description = data ? data->Description : std::string();
    UpdateOverview();
    refundController.RefreshRefundUI(building);
    upgradeController.UpdateUI();
    RefreshHarvest();
}

void PanelOccupiedTile::UpdateOverview() {
    const Building* building = SelectedBuilding();
    if (!building) return;
    const Building::Data* data = building->Properties();
    const std::string name = data ? data->Name : building->Type();
    // The level appears only if the data has upgrades and a first upgrade percent above zero: a
    // level 2 building named Mill reads "Level 2 Mill", otherwise just "Mill".
    const bool upgrades = data && data->HasUpgrades && data->FirstUpgradePercent > 0.0f;
    title = upgrades ? fmt::format("Level {0} {1}", building->Level(), name) : name;

    const std::vector<Stock>& processes = building->UpgradedProcesses();
    // A building without processes gets 0% and blank rates, which also clears the figures of a
    // previously selected building.
    if (processes.empty()) {
        productionRateDisplay = "0%";
        componentDisplay.SetParentResource("");
        revenueCapacityDisplay.SetRate(Stock());
        revenueRealDisplay.SetRate(Stock());
        return;
    }
    const Stock& process = processes.front();
    const double capacity = ResourcePool::RevenuesCapacity()[process.resource].amount;
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    const double real = flow ? flow->Revenues[process.resource].amount : 0.0;
    // Zero capacity counts as full efficiency and avoids a division by zero; the clamp keeps the
    // ratio within 0 and 1. Real revenue 30 against capacity 40 gives 0.75, shown as "75%", and
    // scales the process rate below by 0.75. The ratio comes from the pool's totals for the
    // resource, not from this building alone.
    const float efficiency = capacity == 0.0 ? 1.0f : std::clamp(static_cast<float>(real / capacity), 0.0f, 1.0f);
    productionRateDisplay = fmt::format("{0}%", static_cast<int>(std::nearbyint(efficiency * 100.0f)));
    componentDisplay.SetParentResource(process.resource);
    revenueCapacityDisplay.SetRate(process);
    revenueRealDisplay.SetRate(process * efficiency);
}
