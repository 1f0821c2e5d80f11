// The game state that advances the simulation every frame.
#pragma once
#include <string>

#include "core/Event.h"
#include "core/GameLoopEventArgs.h"
#include "core/StateMachine.h"

class MainGameLoop : public Corvex::StateMachine::IState {
public:
    static MainGameLoop* Instance();

    static constexpr const char* Key = "MainGameLoop";
    std::string StateKey() const override { return Key; }
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    bool Active() const { return active; }

    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    // The game state machine never leaves the main loop by itself.
    bool CheckTransitions() override { return false; }
    void UpdateState() override;

    static inline Event<const GameLoopEventArgs&> MainGameLoopEvent;

private:
    Corvex::StateMachine::IStateMachine* machine = nullptr;
    bool active = false;
};
