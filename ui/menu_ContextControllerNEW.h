// menu_ContextControllerNEW: the tile context menu, the menu state "ContextMenu" on the object tagged
// "ContextMenu". Selecting a tile opens it; its inner machine shows the face that fits the tile.
#pragma once
#include <string>

#include "core/StateMachine.h"
#include "engine/Component.h"
#include "map/Map.h"
#include "ui/context/ContextMenuState.h"
#include "ui/context/EmptyTileView.h"
#include "ui/context/OccupiedTileView.h"
#include "ui/context/PanelEmptyTile.h"
#include "ui/context/PanelOccupiedTile.h"
#include "ui/context/PanelUnexploredTile.h"
#include "ui/context/UnexploredTileView.h"

struct BuildingEventArgs;

class menu_ContextControllerNEW : public engine::Component, public Corvex::StateMachine::IState {
public:
    // The registered one, else the component on the object tagged "ContextMenu" (then cached).
    static menu_ContextControllerNEW* Instance();

    void OnCreate() override;
    void OnDestroy() override;
    // Every frame: the faces' widgets follow their state (and slide).
    void LateUpdate() override;

    std::string StateKey() const override { return "ContextMenu"; }
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    bool CheckTransitions() override { return false; }
    // Updates the face shown.
    void UpdateState() override { selectionState.Update(); }
    bool Active() const { return machine != nullptr; }

    // Shows the face that fits the selected tile (the current face is set up again when it fits).
    void TransitionSelectionState();
    void OnSelectionChange(const Map::SelectionEventArgs& e);
    void OnBuildingChanged(const BuildingEventArgs& e);
    void OnStateChange(ContextMenuState* previous, ContextMenuState* next);
    // The close button: selecting the selected tile again deselects it, which closes the menu.
    void DeselectButton();

    // The face shown; none while the menu is closed.
    ContextMenuState* CurrentFace() const { return dynamic_cast<ContextMenuState*>(selectionState.Current()); }

    PanelEmptyTile emptyTilePanel;
    PanelOccupiedTile occupiedTilePanel;
    PanelUnexploredTile unexploredTilePanel;
    Corvex::StateMachine::StateMachine<ContextMenuState> selectionState;

private:
    void BuildWidgets();

    EmptyTileView emptyView;
    OccupiedTileView occupiedView;
    UnexploredTileView unexploredView;
    engine::UiElement* safeZone = nullptr;

    static inline menu_ContextControllerNEW* instance = nullptr;
    Corvex::StateMachine::IStateMachine* machine = nullptr;
};
