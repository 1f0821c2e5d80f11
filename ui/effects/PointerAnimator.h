// PointerAnimator: the tutorial's pointing hand. Its parent is moved onto the target; the hand bobs back and
// forth along the direction it points, away from the target and back, until hidden.
#pragma once
#include <memory>

#include "core/AnimationCurve.h"
#include "core/ValueAnimator.h"
#include "core/Vec.h"
#include "engine/Component.h"

namespace engine {
class UiElement;
}

class PointerAnimator : public engine::Component {
public:
    engine::UiElement* parent = nullptr; // moved onto the target
    engine::UiElement* rect = nullptr;   // the hand, bobbing about the parent's anchor
    float animateDistance = 100.0f;      // canvas units
    float animateTime = 0.5f;            // seconds for a whole back-and-forth
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    void OnCreate() override;
    void OnDestroy() override;

    // Screen pixels (origin bottom-left), as the camera gives them.
    void MoveTo(Vec2 screenPosition);
    // Degrees: 0 points up from below the target, 180 down from above, -30 up-left from the lower right.
    void Animate(float angle);
    void Hide();

    bool Shown() const;
    float AngleRad() const { return angleRad; }
    // The hand's offset from its anchor, canvas units.
    Vec2 HandOffset() const;

private:
    void Place(float v);
    std::unique_ptr<ValueAnimator> animator;
    float angleRad = 0.0f;
    float phase = 0.0f;
    bool forward = true;
};
