// panel_UpgradeControllerNEW: the selected building's next upgrade: what it adds, what it costs and its button;
// or why there is none (the type has no upgrades, or the research is missing).
#pragma once
#include <cstdint>
#include <vector>

#include "ui/context/panel_CostControllerNEW.h"
#include "ui/resources/panel_ResourceRateController.h"

class Building;
class ContextMenuState;

class panel_UpgradeControllerNEW {
public:
    enum State : std::int32_t { NoUpgrades = 0, ResearchMissing = 1, Upgradable = 2 };

    explicit panel_UpgradeControllerNEW(const ContextMenuState* face = nullptr) : face(face) {}

    // The added production of the next upgrade, then UpdateUI.
    void RefreshUpgradeUI(const Building* building);
    void UpdateUI();
    // After every frame: the costs recolour, and a change of the whole cost's affordability updates the panel.
    void LateUpdate();
    // Upgrades the selected building when the face takes presses and the rules allow it; the select sound
    // plays in every case.
    void BtnUpgrade();

    std::int32_t upgradeState = NoUpgrades;
    bool needMoreResearchShown = false;
    bool noUpgradeAvailableShown = false;
    bool upgradeEnabled = false;
    bool CanAfford() const { return canAfford; }
    std::vector<panel_CostControllerNEW> upgradeCostControllers; // the shown costs
    panel_ResourceRateController upgradeRateController{RateSign::Positive};

private:
    const ContextMenuState* face;
    const Building* building = nullptr;
    bool canAfford = false;
};
