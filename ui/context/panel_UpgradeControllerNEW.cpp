/*
 * Presents the next upgrade of a building and starts it on request. RefreshUpgradeUI takes the
 * building and its added rate, and UpdateUI then picks one of three states and rebuilds the cost
 * rows. LateUpdate keeps colours and state current between refreshes, while BtnUpgrade acts on the
 * map's selected tile.
 */
#include "ui/context/panel_UpgradeControllerNEW.h"

#include "audio/AudioUI.h"
#include "economy/Building.h"
#include "economy/ResourcePool.h"
#include "map/Map.h"
#include "progression/Researches.h"
#include "rules/PlayRules.h"
#include "ui/context/ContextMenuState.h"

void panel_UpgradeControllerNEW::RefreshUpgradeUI(const Building* selected) {
    building = selected;
    const std::vector<Stock>* added = building ? &building->NextUpgradeAddProcesses() : nullptr;
    upgradeRateController.SetRate(added && !added->empty() ? added->front() : Stock());
    canAfford = building && ResourcePool::CanAfford(building->NextUpgradeCosts());
    UpdateUI();
}

void panel_UpgradeControllerNEW::UpdateUI() {
    upgradeCostControllers.clear();
    const Building::Data* data = building ? building->Properties() : nullptr;
    // This case comes first, so a type without upgrades never asks for research. A first upgrade
    // percent of zero or less counts as having none, even with HasUpgrades set.
    if (!data || !data->HasUpgrades || data->FirstUpgradePercent <= 0.0f) {
        upgradeState = NoUpgrades;
        needMoreResearchShown = false;
        noUpgradeAvailableShown = true;
        upgradeEnabled = false;
    } else if (!Researches::IsComplete("upgrades")) {
        upgradeState = ResearchMissing;
        needMoreResearchShown = true;
        noUpgradeAvailableShown = false;
        upgradeEnabled = false;
    } else {
        upgradeState = Upgradable;
        needMoreResearchShown = false;
        noUpgradeAvailableShown = false;
        for (const Stock& cost : building->NextUpgradeCosts())
            if (cost.amount != 0.0) upgradeCostControllers.emplace_back().SetCost(cost);
        upgradeEnabled = PlayRules::WhyNotUpgrade(building->MapPosition()).empty();
    }
}

void panel_UpgradeControllerNEW::LateUpdate() {
    // Research done while the panel is shown (from another menu) turns the marker into the costs.
    if (building && upgradeState == ResearchMissing && Researches::IsComplete("upgrades")) UpdateUI();
    // The list is also empty in the two states without an upgrade, so those skip the affordability
    // check.
    if (!building || upgradeCostControllers.empty()) return;
    for (auto& cost : upgradeCostControllers) cost.Recolour();
    const bool affordable = ResourcePool::CanAfford(building->NextUpgradeCosts());
    // Single costs may change colour while the whole stays unaffordable; only a flip of the whole
    // rebuilds the rows and asks the rules about the button again.
    if (affordable == canAfford) return;
    canAfford = affordable;
    UpdateUI();
}

void panel_UpgradeControllerNEW::BtnUpgrade() {
    AudioUI::PlaySelect();
    const MapTile* tile = Map::Selected();
    if (!tile || !face || !face->AcceptsPresses()) return;
    // The rules are asked again here because upgradeEnabled dates from the last UpdateUI.
    if (!PlayRules::WhyNotUpgrade(tile->Position()).empty()) return;
    PlayRules::Upgrade(tile->Position());
}
