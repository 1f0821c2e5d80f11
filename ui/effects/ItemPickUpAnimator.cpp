/*
 * Moves one icon along two straight legs, using a single value animator that is restarted for the
 * second leg. Animate sets the end points and starts stage 1; StageFinished runs at the end of
 * each leg and either starts stage 2 or hides the icon and reports its arrival. The stage field
 * tells the shared tick handler which leg to draw.
 */
#include "ui/effects/ItemPickUpAnimator.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioUI.h"
#include "core/Log.h"
#include "core/SceneController.h"
#include "engine/RandomSource.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "progression/ItemData.h"
#include "ui/ItemIcons.h"

void ItemPickUpAnimator::OnDestroy() {
    // The animator's handlers capture this, so it is ended together with the component.
    if (animator) animator->Destroy();
    animator.reset();
}

void ItemPickUpAnimator::Animate(const ItemData& item, Vec2 screenFrom, Vec2 screenTo) {
    itemType = item.Type();
    if (image) {
        image->texture = ItemIcons::Icon(item);
        image->color = ItemIcons::Tint(item);
    }
    startPosition = engine::UiCanvas::ToCanvas(screenFrom);
    endPosition = engine::UiCanvas::ToCanvas(screenTo);
    // With the default limit the angle lies between 45 and 135 degrees; 90 puts the middle point
    // straight up, 100 units away.
    const float degrees = engine::RandomSource::Range(90.0f - angleLimit, 90.0f + angleLimit);
    const float radians = degrees * 3.14159265358979323846f / 180.0f;
    intermediatePosition = startPosition + Vec2{std::cos(radians), std::sin(radians)} * distance;
    stage = 1;
    Place(startPosition, intermediatePosition, 0.0f);
    // The icon is already at its start when it becomes visible, so it does not flash at its last
    // resting place.
    Object().SetActive(true);
    // One 0-to-1 run per stage on the interface ticker; the stage picks the ends and the curve.
    if (!animator) {
        animator = std::make_unique<ValueAnimator>(
            &SceneController::UITick1(),
            [this](float v) {
                if (stage == 1) Place(startPosition, intermediatePosition, stage1Curve.Evaluate(v));
                if (stage == 2) Place(intermediatePosition, endPosition, stage2Curve.Evaluate(v));
            },
            0.0f, 1.0f, stage1Duration);
        animator->SetCallback([this] { StageFinished(); });
    }
    animator->SetInversion(false);
    // A reused icon still has the second leg's duration, so the first is passed again.
    animator->Restart(stage1Duration);
}

void ItemPickUpAnimator::StageFinished() {
    Log::Print("Animator finished! Stage {0}", stage);
    if (stage == 1) {
        // Puts the icon exactly on the leg's end, whatever value the last tick had.
        Place(startPosition, intermediatePosition, 1.0f);
        // Set before the restart, since the tick handler chooses the leg by it.
        stage = 2;
        animator->Restart(stage2Duration);
        return;
    }
    Place(intermediatePosition, endPosition, 1.0f);
    stage = 0;
    AudioUI::PlayItem();
    Object().SetActive(false);
    Log::Print("Animator finished callback!");
    // Comes last: the owner may put the icon back in its pool here, so it must already be idle and
    // hidden.
    if (callback) callback(*this);
}

void ItemPickUpAnimator::Place(Vec2 from, Vec2 to, float v) {
    // The clamp keeps a curve that overshoots from carrying the icon past either end.
    position = from + (to - from) * std::clamp(v, 0.0f, 1.0f);
    if (rect) rect->SetAnchoredPosition(position);
}
