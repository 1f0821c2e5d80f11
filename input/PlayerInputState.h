// The player-input states: play (the controls react to touches), and the limited and tutorial states, in
// which a full-screen blocker swallows touches.
#pragma once
#include <string>

#include "core/GridPos.h"
#include "core/StateMachine.h"

namespace engine {
class SceneObject;
}

class PlayerInputState : public Corvex::StateMachine::IState {
public:
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    std::string StateKey() const override { return "PlayerInputState"; }
    bool CheckTransitions() override { return false; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override { machine = stateMachine; }
    void Out() override { machine = nullptr; }
    void UpdateState() override {}

protected:
    Corvex::StateMachine::IStateMachine* machine = nullptr;
};

// A blocking state: the controls stay disconnected and the blocker panel is shown.
class BlockingInputState : public PlayerInputState {
public:
    // The invisible full-screen interface panel; none leaves only the controls disconnected.
    engine::SceneObject* PanelInputBlocker = nullptr;
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
};

class TutorialState : public BlockingInputState {
public:
    std::string StateKey() const override { return "Tutorial"; }
};

class LimitedState : public BlockingInputState {
public:
    std::string StateKey() const override { return "Limited"; }
};

class PlayState : public PlayerInputState {
public:
    // Developer setting: a tap explores the cell at once instead of selecting it.
    bool QuickExploreMode = false;

    std::string StateKey() const override { return "Play"; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    void OnSelectTile(GridPos position);
};
