// PanelOccupiedTile: the face of a tile with a building: its production, its upgrade and its removal on tabs,
// and the harvest button.
#pragma once
#include <string>

#include "ui/context/ContextMenuState.h"
#include "ui/context/p_OccupiedTileTabController.h"
#include "ui/context/panel_RefundControllerNEW.h"
#include "ui/context/panel_UpgradeControllerNEW.h"
#include "ui/resources/panel_ResourceComponentDisplay.h"
#include "ui/resources/panel_ResourceRateController.h"

class Building;

class PanelOccupiedTile : public ContextMenuState {
public:
    std::string StateKey() const override { return "Occupied"; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    void UpdateState() override { upgradeController.LateUpdate(); }
    // The level badges of the building's type, and the upgrade and refund panels of this building.
    void SetUpTile() override;
    void UpdateUI() override;
    void UpdateOverview();

    Building* SelectedBuilding() const;

    std::string tileImage;
    std::string buildingTileImage;
    std::string description;
    std::string productionRateDisplay;
    panel_ResourceComponentDisplay componentDisplay;
    panel_ResourceRateController revenueCapacityDisplay{RateSign::None, true};
    panel_ResourceRateController revenueRealDisplay{RateSign::None, true};
    panel_UpgradeControllerNEW upgradeController{this};
    panel_RefundControllerNEW refundController{this};
    p_OccupiedTileTabController tabs;
};
