// The session's entry point to the tile context menu: a menu state on the object tagged "ContextMenu";
// completed by the context-menu work.
#pragma once
#include <string>

#include "core/StateMachine.h"
#include "engine/Component.h"

class menu_ContextControllerNEW : public engine::Component, public Corvex::StateMachine::IState {
public:
    // The registered one, else the component on the object tagged "ContextMenu" (then cached).
    static menu_ContextControllerNEW* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    std::string StateKey() const override { return "ContextMenu"; }
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    bool CheckTransitions() override { return false; }
    void UpdateState() override {}
    bool Active() const { return active; }

private:
    static inline menu_ContextControllerNEW* instance = nullptr;
    Corvex::StateMachine::IStateMachine* machine = nullptr;
    bool active = false;
};
