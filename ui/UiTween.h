// Animations of interface rectangles (position, scale, size, alpha) through ValueAnimator, on either ticker
// (the game's Tick1 or the interface's UITick1), shaped by an optional curve. The animator is the caller's:
// keep it while it runs; it does nothing once the element's object is gone.
//
//   popIn = UiTween::Scale(badge, 1.0f, 1.3f, 0.1f, &SceneController::UITick1(), AnimationCurve::EaseInOut(0, 0, 1,
//   1)); popIn->Restart();
#pragma once
#include <memory>
#include <optional>

#include "core/AnimationCurve.h"
#include "core/ValueAnimator.h"
#include "engine/ui/UiElement.h"

namespace UiTween {

// The anchored position (the pivot's offset from its anchor, canvas units) from `from` to `to`.
std::unique_ptr<ValueAnimator> Move(engine::UiElement& element, Vec2 from, Vec2 to, float duration,
                                    Corvex::Ticker* ticker, std::optional<AnimationCurve> curve = {});
// A uniform local scale.
std::unique_ptr<ValueAnimator> Scale(engine::UiElement& element, float from, float to, float duration,
                                     Corvex::Ticker* ticker, std::optional<AnimationCurve> curve = {});
// The size of a box (anchors equal), about its pivot.
std::unique_ptr<ValueAnimator> Size(engine::UiElement& element, Vec2 from, Vec2 to, float duration,
                                    Corvex::Ticker* ticker, std::optional<AnimationCurve> curve = {});
// The group alpha.
std::unique_ptr<ValueAnimator> Alpha(engine::UiElement& element, float from, float to, float duration,
                                     Corvex::Ticker* ticker, std::optional<AnimationCurve> curve = {});

} // namespace UiTween
