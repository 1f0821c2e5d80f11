// Menu: the contract every full-screen menu follows. A menu is a state of the session's menu state machine
// (SceneController::TransitionToMenuState): at most one is open, opening one leaves the other, closing leaves
// none. Its panel slides up into place when it is entered and down out of view when it is left; a new slide
// starts from wherever the running one stands, so open, close and open again within one slide ends open and
// in place. The panel takes presses only while the menu is open (never while it slides out).
//
// A menu is a component on its own object (found by the menu's tag), whose child `mainPanel` it shows and
// hides; the object itself stays active so that the slide keeps running while the panel moves away.
#pragma once
#include <string>

#include "core/StateMachine.h"
#include "engine/Component.h"

namespace engine {
class UiElement;
}

class Menu : public engine::Component, public Corvex::StateMachine::IState {
public:
    // Designer value: seconds of one full slide.
    float slideSeconds = 0.22f;
    // The menu's root interface element (a child object of the menu's object); set when the panel is built.
    engine::UiElement* mainPanel = nullptr;

    bool Active() const { return active; }
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    // Remembers the machine, opens, shows the panel and slides it in; then OnOpen.
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    // Forgets the machine, closes and slides the panel out (hidden once out of view).
    void Out() override;
    bool CheckTransitions() override { return false; }
    void UpdateState() override {}
    // The menu's tab button: an open menu goes back to the tile context menu while a tile is selected, else
    // closes; a closed menu opens (leaving any other).
    void Toggle();

    // 0 out of view, 1 in place.
    float SlidePosition() const { return slide; }
    bool Sliding() const;
    // Whether the panel takes presses: the menu is open.
    bool TakesPresses() const { return active; }

    void OnFirstFrame() override;
    void Update() override;

protected:
    // After In: the menu refreshes its content (the shop refreshes its entries).
    virtual void OnOpen() {}
    // After Out.
    virtual void OnClosed() {}

private:
    void Apply();

    Corvex::StateMachine::IStateMachine* machine = nullptr;
    bool active = false;
    float slide = 0.0f;
    bool restTaken = false;
    float restMinY = 0.0f;
    float restMaxY = 0.0f;
};
