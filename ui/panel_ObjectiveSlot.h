// panel_ObjectiveSlot: one of the two objective slots. It holds two objective panels; when its objective is
// claimed, the next task comes in from the right while the stamped one slides out to the left.
#pragma once
#include <array>
#include <memory>

#include "core/ValueAnimator.h"
#include "engine/Component.h"

class Objective;
class panel_ObjectiveController;

class panel_ObjectiveSlot : public engine::Component {
public:
    std::array<panel_ObjectiveController*, 2> objectiveControllerPanels{};
    float delay = 0.8f;    // seconds the stamped panel stays before the slide
    float duration = 0.4f; // seconds of the slide
    float panelWidth = 1000.0f;

    // Shows the objective at once (a running slide is stopped and both panels are put back).
    void SetObjective(Objective* objective);
    // The slot's task was claimed: the next one slides in.
    void NextObjective(Objective* objective);
    bool Sliding() const { return sequenceState != 0; }
    // The panel in place (the one the player reads).
    panel_ObjectiveController* Front() const { return objectiveControllerPanels[0]; }

    void OnDestroy() override;

private:
    void PlacePanels(float shift);
    void FinishSlide();

    int sequenceState = 0; // 0 at rest, 1 waiting, 2 sliding
    std::unique_ptr<ValueAnimator> animator;
    std::unique_ptr<ValueAnimator> retired;
};
