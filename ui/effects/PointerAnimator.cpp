/*
 * Runs one value back and forth between 0 and 1 and turns it into the hand's offset from the
 * target. Each finished leg flips the direction and restarts the animator, so the bobbing goes on
 * until Hide pauses it.
 */
#include "ui/effects/PointerAnimator.h"

#include <algorithm>
#include <cmath>

#include "core/SceneController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"

void PointerAnimator::OnCreate() {
    // One leg takes half of animateTime: 0.5 s gives 0.25 s out and 0.25 s back.
    animator = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(), [this](float v) { Place(v); }, 0.0f, 1.0f, animateTime * 0.5f, curve);
    // Out and back again, for as long as it is shown.
    animator->SetCallback([this] {
        forward = !forward;
        animator->SetInversion(!forward);
        animator->Restart();
    });
}

void PointerAnimator::OnDestroy() {
    if (animator) animator->Destroy();
    animator.reset();
}

void PointerAnimator::MoveTo(Vec2 screenPosition) {
    if (parent) parent->SetAnchoredPosition(engine::UiCanvas::ToCanvas(screenPosition));
}

void PointerAnimator::Animate(float angle) {
    if (parent) parent->Object().SetActive(true);
    if (rect) rect->rotation = -angle;
    angleRad = angle * 3.14159265358979323846f / 180.0f;
    // A bob already under way is not restarted and only takes the new angle.
    if (animator && animator->IsPaused()) {
        forward = true;
        animator->SetInversion(false);
        animator->Restart();
    }
}

void PointerAnimator::Hide() {
    if (parent) parent->Object().SetActive(false);
    Place(0.0f);
    if (animator) animator->Pause();
}

bool PointerAnimator::Shown() const { return parent && parent->Object().ActiveSelf(); }

Vec2 PointerAnimator::HandOffset() const { return rect ? rect->AnchoredPosition() : Vec2{}; }

void PointerAnimator::Place(float v) {
    phase = std::clamp(v, 0.0f, 1.0f);
    if (!rect) return;
    // Angle -30 gives (0.5, -0.87), so at full phase the hand sits 50 right and 87 below.
    const Vec2 direction{-std::sin(angleRad), -std::cos(angleRad)};
    rect->SetAnchoredPosition(direction * (animateDistance * phase));
}
