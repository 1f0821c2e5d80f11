// Entering and leaving the player-input states.
#include "input/PlayerInputState.h"

#include "core/Log.h"
#include "engine/SceneObject.h"
#include "input/PlayerControls.h"
#include "map/Map.h"
#include "progression/Exploration.h"

// Ties the input states to the map controls. Play connects the touch handlers and routes selected
// cells to the map or to exploration; a blocking state only shows its panel and relies on play's
// Out having disconnected the handlers. In and Out must be paired, as each Out undoes what its In
// set up.
void BlockingInputState::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    machine = stateMachine;
    if (PanelInputBlocker != nullptr) PanelInputBlocker->SetActive(true);
}

void BlockingInputState::Out() {
    machine = nullptr;
    if (PanelInputBlocker != nullptr) PanelInputBlocker->SetActive(false);
}

void PlayState::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    Log::Print("(PlayState.In) Play state in called!");
    machine = stateMachine;
    PlayerControls::StartInput();
    // Without this, entering twice could register two handlers and process one tap twice.
    PlayerControls::SelectEvent.Remove(this);
    PlayerControls::SelectEvent.Add(this, [this](GridPos position) { OnSelectTile(position); });
}

void PlayState::Out() {
    machine = nullptr;
    PlayerControls::EndInput();
    PlayerControls::SelectEvent.Remove(this);
}

void PlayState::OnSelectTile(GridPos position) {
    if (QuickExploreMode)
        Exploration::ForceExplore(position);
    else
        Map::Select(position);
}
