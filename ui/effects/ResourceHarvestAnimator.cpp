/*
 * Plays one pop-up from start to end: Animate fills in the reward, shows the object and runs a
 * value from 0 to 1, which Apply turns into height and fading. The path is fixed in canvas units
 * at the start, so it doesn't follow later camera moves.
 */
#include "ui/effects/ResourceHarvestAnimator.h"

#include <algorithm>

#include "core/SceneController.h"
#include "economy/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/UiIcons.h"

void ResourceHarvestAnimator::OnDestroy() {
    if (animator) animator->Destroy();
    animator.reset();
}

void ResourceHarvestAnimator::Animate(Vec2 screenPosition, const Stock& reward) {
    startPosition = engine::UiCanvas::ToCanvas(screenPosition);
    endPosition = startPosition + Vec2{0.0f, height};
    if (text) text->text = "+" + Numbers::GetShorthand(reward.Amount());
    if (textShadow && text) textShadow->text = text->text;
    if (image) image->texture = UiIcons::Resource(reward.ResourceType());
    Object().SetActive(true);
    running = true;
    // Clears the transparent end state of the previous run before the first tick.
    Apply(0.0f);
    if (!animator) {
        animator = std::make_unique<ValueAnimator>(
            &SceneController::UITick1(), [this](float v) { Apply(v); }, 0.0f, 1.0f, duration);
        animator->SetCallback([this] {
            Apply(1.0f);
            // The state is settled before onComplete, because the owner may reuse the pop-up at
            // once.
            running = false;
            Object().SetActive(false);
            if (onComplete) onComplete(*this);
        });
    }
    animator->SetInversion(false);
    animator->Restart(duration);
}

void ResourceHarvestAnimator::Apply(float v) {
    progress = std::clamp(v, 0.0f, 1.0f);
    if (rect) rect->SetAnchoredPosition(startPosition + (endPosition - startPosition) * progress);
    // At progress 0.5 the pop-up has risen 50 of 100 units, with alpha 127 for the icon, 101 for
    // the sparkle and 100 for the shadow.
    const auto fade = static_cast<std::uint8_t>(255.0f * (1.0f - progress));
    if (text) {
        text->color = textColor;
        text->color.a = static_cast<std::uint8_t>(textColor.a * (1.0f - progress));
    }
    if (textShadow) {
        textShadow->color = shadowColor;
        textShadow->color.a = static_cast<std::uint8_t>(shadowColor.a * (1.0f - progress));
    }
    if (image) image->color = {255, 255, 255, fade};
    if (sparkle) sparkle->color = {255, 255, 255, static_cast<std::uint8_t>(fade * 0.8f)};
}
