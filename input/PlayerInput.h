// Whether the map reacts to touches: a state machine of the play, limited and tutorial states.
#pragma once
#include <memory>

#include "core/StateMachine.h"
#include "engine/Component.h"
#include "input/PlayerInputState.h"

class PlayerInput : public engine::Component {
public:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

    // The component registered on creation, else the one on the object tagged "MainCamera".
    static PlayerInput* Instance();

    // Once per component: resets the machine, registers the three states and enters the limited state.
    void Init();
    // Logs and transitions; none leaves no state current.
    static void TransitionTo(PlayerInputState* state);
    // Called every frame by the main loop.
    static void UpdateInput();

    static ::TutorialState* TutorialState() { return &tutorialState; }
    static ::LimitedState* LimitedState() { return &limitedState; }
    static ::PlayState* PlayState() { return &playState; }
    static Corvex::StateMachine::StateMachine<PlayerInputState>& Machine();
    static PlayerInputState* Current();

    // Sets the blocker panel of both blocking states.
    static void SetInputBlocker(engine::SceneObject* panel);
    // Leaves the current state and forgets the machine and the component.
    static void ClearAll();

private:
    bool initialized = false;
    static inline PlayerInput* instance = nullptr;
    static inline std::unique_ptr<Corvex::StateMachine::StateMachine<PlayerInputState>> inputState;
    static inline ::TutorialState tutorialState;
    static inline ::LimitedState limitedState;
    static inline ::PlayState playState;
};
