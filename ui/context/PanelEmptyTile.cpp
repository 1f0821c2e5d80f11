/*
 * Fills the empty tile's face from the map selection and the table of building types. UpdateUI
 * keeps one construct panel per type and marks which of them the selected tile allows; UpdateState
 * and ShownTypes then rely on those marks, so they reflect the last UpdateUI.
 */
#include "ui/context/PanelEmptyTile.h"

#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "map/Map.h"

void PanelEmptyTile::UpdateUI() {
    const MapTile* tile = Map::Selected();
    if (!tile) return;
    title = tile->NaturalFeature() ? tile->NaturalFeature()->DisplayName() : tile->Name();
    RefreshHarvest();

    const auto& types = BuildingsData::BuildingTypes();
    // The panels point into the type table, so they are rebuilt when its length or the address of
    // its first entry changes. The emptiness test must come before front().
    if (constructPanels.size() != types.size() ||
        (!types.empty() && constructPanels.front().panel->BuildingData() != &types.front())) {
        constructPanels.clear();
        for (const Building::Data& data : types) {
            ConstructEntry& entry = constructPanels.emplace_back();
            entry.panel = std::make_unique<panel_ConstructBuildingNEW>(this);
            entry.panel->SetBuildingData(&data);
        }
    }
    noBuildingTextShown = true;
    for (ConstructEntry& entry : constructPanels) {
        entry.shown = Buildings::CanBuildOn(entry.panel->BuildingData()->Type, tile->Position());
        if (!entry.shown) continue;
        noBuildingTextShown = false;
        // Passing the same data again recomputes cost, research and the construct flag for the
        // tile selected now.
        entry.panel->SetBuildingData(entry.panel->BuildingData());
    }
}

void PanelEmptyTile::UpdateState() {
    for (ConstructEntry& entry : constructPanels)
        if (entry.shown) entry.panel->LateUpdate();
}

std::vector<std::string> PanelEmptyTile::ShownTypes() const {
    std::vector<std::string> shown;
    for (const ConstructEntry& entry : constructPanels)
        if (entry.shown) shown.push_back(entry.panel->BuildingData()->Type);
    return shown;
}
