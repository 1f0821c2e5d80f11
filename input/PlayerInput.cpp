// The player-input state machine.
#include "input/PlayerInput.h"

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

// Runs one static state machine shared by every component of this type. The machine is built on
// first use, Init registers the three static states and ends in the limited one, TransitionTo logs
// and makes later changes, and UpdateInput ticks whichever state is current. Destroying a
// component leaves the machine and its states in place and only withdraws the instance pointer and
// the blocker panel.
Corvex::StateMachine::StateMachine<PlayerInputState>& PlayerInput::Machine() {
    if (!inputState) inputState = std::make_unique<Corvex::StateMachine::StateMachine<PlayerInputState>>();
    return *inputState;
}

PlayerInputState* PlayerInput::Current() { return dynamic_cast<PlayerInputState*>(Machine().Current()); }

PlayerInput* PlayerInput::Instance() {
    if (instance != nullptr) return instance;
    // The component found by tag is cached; while nothing is found, each call searches again and
    // returns null.
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("MainCamera"))
            instance = object->GetComponent<PlayerInput>();
    return instance;
}

void PlayerInput::Init() {
    if (instance == nullptr) instance = this;
    if (initialized) return;
    initialized = true;
    // The static machine may still hold a state from an earlier component, so that one is left
    // before the states are registered again.
    TransitionTo(nullptr);
    Machine().Add(&tutorialState);
    Machine().Add(&limitedState);
    Machine().Add(&playState);
    TransitionTo(&limitedState);
}

void PlayerInput::OnDestroy() {
    // Destroying a second component must not unregister the first.
    if (instance == this) instance = nullptr;
    // The blocker panel goes with the scene: the states must not show or hide it afterwards.
    SetInputBlocker(nullptr);
}

void PlayerInput::TransitionTo(PlayerInputState* state) {
    if (state != nullptr) {
        Log::Print("(PlayerInput.TransitionTo) Transitioning to " + state->StateKey());
        Machine().TransitionTo(state);
    } else {
        Log::Print("(PlayerInput.TransitionTo) Resetting state!");
        Machine().TransitionTo(std::string());
    }
}

void PlayerInput::UpdateInput() { Machine().Update(); }

void PlayerInput::SetInputBlocker(engine::SceneObject* panel) {
    tutorialState.PanelInputBlocker = panel;
    limitedState.PanelInputBlocker = panel;
}

void PlayerInput::ClearAll() {
    // Reads the pointer directly, since Machine() would build a machine just to drop it. The state
    // is left before the panel pointers are cleared, so a blocking state can still hide its panel.
    if (inputState && inputState->Current()) inputState->TransitionTo(std::string());
    inputState.reset();
    instance = nullptr;
    SetInputBlocker(nullptr);
}
