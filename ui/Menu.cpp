/*
 * Slides a menu's panel in and out, frame by frame. In and Out set the open state, Update moves
 * the slide towards 1 or 0 by the time passed, and Apply turns it into offsets, press handling and
 * visibility. Toggle goes through SceneController, so the state machine decides which menu is
 * left.
 */
#include "ui/Menu.h"

#include <algorithm>

#include "core/SceneController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "map/Map.h"

namespace {
// Starts and ends with no speed; 0.25 gives 0.15625.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }
} // namespace

void Menu::OnFirstFrame() {
    if (!active && mainPanel && mainPanel->Object().ActiveSelf()) mainPanel->Object().SetActive(false);
    Apply();
}

void Menu::In(Corvex::StateMachine::IStateMachine* stateMachine) {
    if (stateMachine) machine = stateMachine;
    active = true;
    if (mainPanel) mainPanel->Object().SetActive(true);
    Apply();
    OnOpen();
}

void Menu::Out() {
    machine = nullptr;
    active = false;
    Apply();
    OnClosed();
}

void Menu::Toggle() {
    if (active) {
        if (Map::Selected())
            SceneController::TransitionToMenuStateKey("ContextMenu");
        else
            SceneController::TransitionToMenuState(nullptr);
    } else {
        SceneController::TransitionToMenuState(this);
    }
}

bool Menu::Sliding() const { return active ? slide < 1.0f : slide > 0.0f; }

void Menu::Update() {
    if (!Sliding()) return;
    // With 0.22 seconds a frame of 0.022 moves the slide by 0.1; a length of zero finishes in one
    // step.
    const float step = slideSeconds > 0.0f ? engine::Time::DeltaTime() / slideSeconds : 1.0f;
    slide = std::clamp(slide + (active ? step : -step), 0.0f, 1.0f);
    Apply();
}

// The panel sits its slide's share of a screen height below its place; out of view it is hidden.
void Menu::Apply() {
    if (!mainPanel) return;
    // The rest offsets are read once, before the first drop is applied; reading them later would
    // add up the drops.
    if (!restTaken) {
        restMinY = mainPanel->offsetMin.y;
        restMaxY = mainPanel->offsetMax.y;
        restTaken = true;
    }
    const float drop = (1.0f - Ease(slide)) * engine::UiCanvas::Size().y;
    mainPanel->offsetMin.y = restMinY - drop;
    mainPanel->offsetMax.y = restMaxY - drop;
    mainPanel->interactable = active;
    if (!active && slide <= 0.0f && mainPanel->Object().ActiveSelf()) mainPanel->Object().SetActive(false);
}
