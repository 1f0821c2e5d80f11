// PanelEmptyTile: the face of an explored tile without a building: one construct panel per building type the
// tile allows, and the harvest button where the tile can be harvested.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/context/ContextMenuState.h"
#include "ui/context/panel_ConstructBuildingNEW.h"

class PanelEmptyTile : public ContextMenuState {
public:
    struct ConstructEntry {
        std::unique_ptr<panel_ConstructBuildingNEW> panel;
        bool shown = false;
    };

    std::string StateKey() const override { return "Empty"; }
    void UpdateState() override;
    void UpdateUI() override;

    // One per building type in table order, made on first need and kept.
    std::vector<ConstructEntry> constructPanels;
    bool noBuildingTextShown = false;

    // The types whose panels are shown, in table order.
    std::vector<std::string> ShownTypes() const;
};
