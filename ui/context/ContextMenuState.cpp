/*
 * Keeps a menu face in step with the map's selection while it is the machine's current state. In
 * subscribes to selection changes and Out unsubscribes; active and machine are set between the
 * two. A new selection either refreshes this face or sends the machine to another.
 */
#include "ui/context/ContextMenuState.h"

#include "economy/ManualHarvest.h"
#include "economy/ManualHarvestData.h"
#include "ui/context/ContextMenuFaces.h"

void ContextMenuState::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    machine = stateMachine;
    Map::SelectionChangedEvent.Add(this, [this](const Map::SelectionEventArgs& e) { OnSelectionChanged(e); });
    // Set before the two virtual calls, so overrides already find the face active.
    active = true;
    SetUpTile();
    UpdateUI();
}

void ContextMenuState::Out() {
    Map::SelectionChangedEvent.Remove(this);
    active = false;
    machine = nullptr;
}

void ContextMenuState::OnSelectionChanged(const Map::SelectionEventArgs& e) {
    if (e.Deselect || !machine) return;
    ShowFaceForSelection();
}

void ContextMenuState::ShowFaceForSelection() {
    const MapTile* tile = Map::Selected();
    if (!tile || !machine) return;
    const std::string key = ContextMenuFaces::FaceFor(tile->Position());
    if (key == StateKey()) {
        SetUpTile();
        UpdateUI();
    } else
        machine->TransitionTo(key);
}

void ContextMenuState::RefreshHarvest() {
    const MapTile* tile = Map::Selected();
    harvestShown = tile && ManualHarvest::CanHarvest(tile->Position());
    const HarvestData* harvest = harvestShown ? ManualHarvestData::GetData(tile) : nullptr;
    // Emptied when there is no harvest or no data, so an earlier tile's picture does not linger.
    harvestImage = harvest ? harvest->harvestSprite : std::string();
}

void ContextMenuState::BtnHarvest() {
    MapTile* tile = Map::Selected();
    // Asked again at the press, as harvestShown is only as fresh as the last refresh.
    if (!tile || !AcceptsPresses() || !ManualHarvest::CanHarvest(tile->Position())) return;
    ManualHarvest::Harvest(tile);
}
