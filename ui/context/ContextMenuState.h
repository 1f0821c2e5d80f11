// ContextMenuState: the base of the context menu's three faces, the states of its inner machine. A face slides
// up when entered and down when left; it takes presses only while it is entered and not on its way out.
#pragma once
#include <string>

#include "core/GridPos.h"
#include "core/StateMachine.h"
#include "map/Map.h"

class ContextMenuState : public Corvex::StateMachine::IState {
public:
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    bool CheckTransitions() override { return false; }
    // Every frame while the face is current.
    void UpdateState() override {}

    // The face's per-tile set-up (done on entering, and again when another tile of the same face is chosen).
    virtual void SetUpTile() {}
    virtual void UpdateUI() = 0;
    // A selection moves to the face that fits the new tile, or, when that is this face, sets it up for the tile.
    virtual void OnSelectionChanged(const Map::SelectionEventArgs& e);
    // Chooses the face for the selected tile: this one is set up again, another is entered.
    void ShowFaceForSelection();

    bool Active() const { return active; }
    // Buttons of the face act only while this holds.
    bool AcceptsPresses() const { return active && machine != nullptr; }

    // Harvests the selected tile when the face takes presses and the tile can be harvested.
    void BtnHarvest();

    std::string title;
    bool harvestShown = false;
    std::string harvestImage;

protected:
    // The harvest button: shown where the selected tile can be harvested, with its harvest picture.
    void RefreshHarvest();

    Corvex::StateMachine::IStateMachine* machine = nullptr;
    bool active = false;
};
