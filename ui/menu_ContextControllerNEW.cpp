/*
 * Opens, closes and refreshes the context menu as the map's selection changes. A first selection
 * makes this object the menu state, so In listens for building changes and brings up the face for
 * the tile; a deselect leaves that state, and Out undoes this. An inner state machine holds the
 * three faces, and LateUpdate syncs their views. The machine pointer is set in In and cleared in
 * Out, and so tells whether the menu is open.
 */
#include "ui/menu_ContextControllerNEW.h"

#include "audio/AudioUI.h"
#include "core/Log.h"
#include "core/SceneController.h"
#include "economy/Buildings.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "ui/context/ContextMenuFaces.h"

menu_ContextControllerNEW* menu_ContextControllerNEW::Instance() {
    // The lookup by tag lets callers get the controller before its OnCreate has run.
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ContextMenu"))
            instance = object->GetComponent<menu_ContextControllerNEW>();
    return instance;
}

void menu_ContextControllerNEW::OnCreate() {
    instance = this;
    Map::SelectionChangedEvent.Add(this, [this](const Map::SelectionEventArgs& e) { OnSelectionChange(e); });
    selectionState.Add(&emptyTilePanel);
    selectionState.Add(&occupiedTilePanel);
    selectionState.Add(&unexploredTilePanel);
    selectionState.TransitionEvent.Add(
        this, [this](ContextMenuState* previous, ContextMenuState* next) { OnStateChange(previous, next); });
    if (Attached()) BuildWidgets();
}

void menu_ContextControllerNEW::BuildWidgets() {
    auto close = [this] { DeselectButton(); };
    engine::UiBlueprint::Group("SafeZone")
        .Bind(safeZone)
        .Children({emptyView.Blueprint(emptyTilePanel, close), occupiedView.Blueprint(occupiedTilePanel, close),
                   unexploredView.Blueprint(unexploredTilePanel, close)})
        .Build(GetScene(), &Object());
    emptyView.BuildList();
}

void menu_ContextControllerNEW::LateUpdate() {
    if (!safeZone) return;
    // Read every frame, so the panels follow a safe area that changes, as on rotation.
    const engine::Rect safe = engine::UiCanvas::SafeAreaAnchors();
    safeZone->anchorMin = {safe.x, safe.y};
    safeZone->anchorMax = {safe.XMax(), safe.YMax()};
    const float seconds = engine::Time::DeltaTime();
    emptyView.Sync(emptyTilePanel, seconds);
    occupiedView.Sync(occupiedTilePanel, seconds);
    unexploredView.Sync(unexploredTilePanel, seconds);
}

void menu_ContextControllerNEW::OnDestroy() {
    Map::SelectionChangedEvent.Remove(this);
    Buildings::BuildingEvent.Remove(this);
    // Unsubscribed before the transition, so the closing face no longer reaches OnStateChange.
    selectionState.TransitionEvent.Remove(this);
    selectionState.TransitionTo(std::string());
    if (instance == this) instance = nullptr;
}

void menu_ContextControllerNEW::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    machine = stateMachine;
    if (!Map::Selected()) {
        Log::Print("(ContextMenu) Map.Selected is null! Transitioning state...");
        machine->TransitionTo(std::string());
        return;
    }
    Buildings::BuildingEvent.Add(this, [this](const BuildingEventArgs& e) { OnBuildingChanged(e); });
    TransitionSelectionState();
}

void menu_ContextControllerNEW::Out() {
    machine = nullptr;
    Buildings::BuildingEvent.Remove(this);
    selectionState.TransitionTo(std::string());
}

void menu_ContextControllerNEW::TransitionSelectionState() {
    const MapTile* tile = Map::Selected();
    if (!tile) return;
    // A face already open decides for itself how to go on; only without one is a face chosen by
    // position.
    if (ContextMenuState* face = CurrentFace()) {
        face->ShowFaceForSelection();
        return;
    }
    selectionState.TransitionTo(ContextMenuFaces::FaceFor(tile->Position()));
}

void menu_ContextControllerNEW::OnSelectionChange(const Map::SelectionEventArgs& e) {
    // While the menu is open only a deselect counts, while it is closed only a selection.
    if (machine) {
        if (e.Deselect) SceneController::TransitionToMenuState(nullptr);
        return; // a new selection is the faces' business
    }
    if (!e.Deselect) SceneController::TransitionToMenuState(this);
}

void menu_ContextControllerNEW::OnBuildingChanged(const BuildingEventArgs&) {
    if (machine) TransitionSelectionState();
}

void menu_ContextControllerNEW::OnStateChange(ContextMenuState* previous, ContextMenuState* next) {
    // Opening and closing have null on one side and stay silent; only a change between faces
    // sounds.
    if (previous && next) AudioUI::PlayPanelUp();
}

void menu_ContextControllerNEW::DeselectButton() {
    // Selects the selected tile again instead of closing the menu itself; the menu closes once the
    // map answers with a deselect event.
    if (const MapTile* tile = Map::Selected()) Map::Select(tile->Position());
}
