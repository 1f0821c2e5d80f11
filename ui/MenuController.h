// A full-screen menu: a state of the session's menu state machine whose main panel slides up from below the
// screen when it opens and back down when it closes (or shows and hides at once without a slide). At most
// one menu is open; opening one leaves the other.
//
// A slide that starts while the opposite one runs reverses it from where the panel stands, so opening,
// closing and opening again within one slide always ends open and on screen. The panel takes no presses
// while the menu is closed or sliding away.
#pragma once
#include <memory>
#include <string>

#include "core/AnimationCurve.h"
#include "core/StateMachine.h"
#include "core/ValueAnimator.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
class UiElement;
} // namespace engine

class MenuController : public engine::Component, public Corvex::StateMachine::IState {
public:
    std::string StateKey() const override { return stateKey; }
    Corvex::StateMachine::IStateMachine* StateMachine() const override { return machine; }
    void In(Corvex::StateMachine::IStateMachine* stateMachine) override;
    void Out() override;
    bool CheckTransitions() override { return false; }
    void UpdateState() override {}

    // The main tab's action: an open menu goes back to the tile context menu when a tile is selected, else
    // closes; a closed menu opens (leaving the one that was open).
    void Toggle();

    bool Active() const { return active; }
    // 0 at rest on screen, 1 a whole panel height below it.
    float SlidePosition() const { return slidePosition; }
    bool Sliding() const;
    engine::SceneObject* MainPanel() const { return mainPanel; }

    // Designer values: the slide's length in seconds (0: no slide) and its easing.
    float duration = 0.6f;
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    MenuController(std::string stateKey, float slideSeconds) : duration(slideSeconds), stateKey(std::move(stateKey)) {}

    // The panel the menu shows (built by the menu); hidden below the screen until the menu opens.
    void SetMainPanel(engine::SceneObject* panel);
    // The menu's own refresh after it opened, and its clean-up after it closed.
    virtual void OnOpen() {}
    virtual void OnClose() {}

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void SlideTo(float target);
    void Place(float position);
    void SlideEnded();

    std::string stateKey;
    Corvex::StateMachine::IStateMachine* machine = nullptr;
    bool active = false;
    engine::SceneObject* mainPanel = nullptr;
    engine::UiElement* panelElement = nullptr;
    float restY = 0.0f;
    float slidePosition = 1.0f;
    std::unique_ptr<ValueAnimator> slide;
};
