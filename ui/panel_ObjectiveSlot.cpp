/*
 * Keeps panel 0 in view and panel 1 one panelWidth to its right, hidden while the slot is at rest.
 * NextObjective fills panel 1, lets `delay` pass and then slides both to the left; FinishSlide
 * swaps the two pointers, so the arrived panel is index 0 again. The `animator` member serves
 * first the wait and then the slide, and sequenceState tells which one is running. SetObjective
 * cuts this sequence short from any state.
 */
#include "ui/panel_ObjectiveSlot.h"

#include "core/SceneController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "ui/panel_ObjectiveController.h"

namespace {
engine::UiElement* ElementOf(panel_ObjectiveController* panel) {
    return panel ? panel->Object().GetComponent<engine::UiElement>() : nullptr;
}
} // namespace

void panel_ObjectiveSlot::OnDestroy() {
    if (animator) animator->Destroy();
}

void panel_ObjectiveSlot::PlacePanels(float shift) {
    // Both offsets get the same x, so a panel keeps its parent's size and only moves. With
    // panelWidth 1000 and shift 250, panel 0 stands at -250 and panel 1 at 750.
    for (int i = 0; i < 2; ++i)
        if (engine::UiElement* element = ElementOf(objectiveControllerPanels[i])) {
            element->anchorMin = {0.0f, 0.0f};
            element->anchorMax = {1.0f, 1.0f};
            element->offsetMin = {panelWidth * static_cast<float>(i) - shift, 0.0f};
            element->offsetMax = {panelWidth * static_cast<float>(i) - shift, 0.0f};
        }
}

void panel_ObjectiveSlot::SetObjective(Objective* objective) {
    // Stopped first, so that no later step moves the panels or swaps them after the reset below.
    if (animator) animator->Destroy();
    sequenceState = 0;
    PlacePanels(0.0f);
    if (panel_ObjectiveController* second = objectiveControllerPanels[1]) {
        second->ResetStamp();
        second->Object().SetActive(false);
    }
    if (panel_ObjectiveController* first = objectiveControllerPanels[0]) {
        first->Object().SetActive(true);
        if (!first->Stamping()) first->ResetStamp();
        first->SetObjective(objective);
    }
}

void panel_ObjectiveSlot::NextObjective(Objective* objective) {
    panel_ObjectiveController* second = objectiveControllerPanels[1];
    if (!second || !objectiveControllerPanels[0]) return;
    if (animator) animator->Destroy();
    PlacePanels(0.0f);
    second->ResetStamp();
    second->Object().SetActive(true);
    second->SetObjective(objective);
    // The stamped panel keeps its old texts (the claimed task stays readable under the stamp) and stops
    // following the objective, which now holds the next task.
    objectiveControllerPanels[0]->Detach();
    sequenceState = 1;
    // This animator only measures time: its step does nothing, and its end callback starts the
    // slide.
    animator = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(), [](float) {}, 0.0f, 1.0f, delay);
    animator->SetCallback([this] {
        sequenceState = 2;
        auto slide = std::make_unique<ValueAnimator>(
            &SceneController::UITick1(), [this](float v) { PlacePanels(v * panelWidth); }, 0.0f, 1.0f, duration,
            AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
        slide->SetCallback([this] { FinishSlide(); });
        slide->Restart();
        // This code runs inside the waiting animator's own callback, so that animator must not be
        // destroyed here. It moves to `retired` and lives until the next slide replaces it.
        std::swap(animator, slide);
        retired = std::move(slide);
    });
    animator->Restart();
}

void panel_ObjectiveSlot::FinishSlide() {
    // At the end of the slide panel 1 has reached x = 0. Once swapped to index 0 it is placed at 0
    // again, so nothing jumps.
    std::swap(objectiveControllerPanels[0], objectiveControllerPanels[1]);
    sequenceState = 0;
    PlacePanels(0.0f);
    if (panel_ObjectiveController* gone = objectiveControllerPanels[1]) {
        gone->ResetStamp();
        gone->Object().SetActive(false);
    }
    if (engine::UiElement* front = ElementOf(objectiveControllerPanels[0])) front->Object().SetAsLastSibling();
}
