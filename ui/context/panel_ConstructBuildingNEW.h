// panel_ConstructBuildingNEW: one building type the empty tile allows: picture, name, costs and the construct
// button, or the locked look while its research is missing.
#pragma once
#include <string>
#include <vector>

#include "economy/Building.h"
#include "ui/context/panel_CostControllerNEW.h"

class ContextMenuState;

class panel_ConstructBuildingNEW {
public:
    static inline const std::string UnknownResearchIcon = "research_unknown";

    explicit panel_ConstructBuildingNEW(const ContextMenuState* face = nullptr) : face(face) {}

    void SetBuildingData(const Building::Data* data);
    const Building::Data* BuildingData() const { return buildingData; }
    bool CanAfford() const { return canAfford; }
    void UpdateUI();
    // After every frame: the costs recolour, and a change of the whole cost's affordability updates the panel.
    void LateUpdate();

    // Constructs on the selected tile, only when the face takes presses and the rules allow it.
    void BtnConstructBuilding();
    // The new-building message for the type; false when it was not shown.
    bool BtnInfo();

    std::string resourceIcon; // the product's icon; empty for a building that produces nothing
    std::string buildingIcon;
    std::string displayName;
    bool researched = false;
    bool constructEnabled = false;
    bool infoEnabled = false;
    std::vector<panel_CostControllerNEW> costControllers; // the shown costs

private:
    const ContextMenuState* face;
    const Building::Data* buildingData = nullptr;
    bool canAfford = false;
};
