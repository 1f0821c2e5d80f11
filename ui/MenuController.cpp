/*
 * Moves a menu's panel with a ValueAnimator on the interface ticker. SetMainPanel notes the rest
 * height and parks the panel below it; In and Out then call SlideTo, whose animator calls Place at
 * each step and SlideEnded at the end. slidePosition outlives each animator, so a new slide starts
 * where the last one stopped.
 */
#include "ui/MenuController.h"

#include <cmath>

#include "core/SceneController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "map/Map.h"

void MenuController::SetMainPanel(engine::SceneObject* panel) {
    mainPanel = panel;
    panelElement = panel ? panel->GetComponent<engine::UiElement>() : nullptr;
    // Must be read before Place moves the panel, or the parked height would become the rest
    // height.
    if (panelElement) restY = panelElement->AnchoredPosition().y;
    Place(1.0f);
    if (mainPanel) mainPanel->SetActive(false);
}

void MenuController::OnFirstFrame() {
    if (!active && mainPanel && mainPanel->ActiveSelf()) mainPanel->SetActive(false);
}

void MenuController::OnDestroy() {
    // The animator's callbacks hold this, so it must not outlive the component.
    if (slide) slide->Destroy();
    slide.reset();
}

void MenuController::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    if (stateMachine) machine = stateMachine;
    active = true;
    if (mainPanel) {
        mainPanel->SetActive(true);
        if (panelElement) panelElement->BringToFront();
    }
    SlideTo(0.0f);
    OnOpen();
}

void MenuController::Out() {
    machine = nullptr;
    active = false;
    SlideTo(1.0f);
    OnClose();
}

void MenuController::Toggle() {
    if (active) {
        if (Map::Selected())
            SceneController::TransitionToMenuStateKey("ContextMenu");
        else
            SceneController::TransitionToMenuState(nullptr);
    } else {
        SceneController::TransitionToMenuState(this);
    }
}

bool MenuController::Sliding() const { return slide && !slide->IsPaused() && !slide->IsComplete(); }

void MenuController::SlideTo(float target) {
    if (panelElement) panelElement->interactable = target == 0.0f;
    // The length shrinks with the distance: closing again from 0.25 back to 0 at a duration of 0.6
    // takes 0.15 seconds.
    const float distance = std::fabs(target - slidePosition);
    if (slide) slide->Destroy();
    slide.reset();
    if (duration <= 0.0f || distance <= 0.0f || !panelElement) {
        Place(target);
        SlideEnded();
        return;
    }
    // From where the panel stands, over the part of the whole slide that is left.
    slide = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(), [this](float v) { Place(v); }, slidePosition, target, duration * distance, curve);
    slide->SetCallback([this] { SlideEnded(); });
    slide->Restart();
}

void MenuController::Place(float position) {
    slidePosition = position;
    if (!panelElement) return;
    const float height = panelElement->RectSize().y;
    const Vec2 at = panelElement->AnchoredPosition();
    // With a rest height of 0 and a panel 400 high, position 0.5 gives -200.
    panelElement->SetAnchoredPosition({at.x, restY - position * height});
}

void MenuController::SlideEnded() {
    if (!mainPanel) return;
    // Uses the open state, so a panel that has slid out is hidden and one that has slid in stays
    // shown.
    mainPanel->SetActive(active);
    if (panelElement) panelElement->interactable = active;
}
