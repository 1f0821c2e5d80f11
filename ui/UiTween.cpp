/*
 * Builds animators that write one property of an interface element on each update. The four public
 * functions differ only in what they write; all go through Run, which adds the lifetime check and
 * the optional curve. Nothing here starts the animator: the caller receives it, owns it and
 * restarts it.
 */
#include "ui/UiTween.h"

#include <functional>

#include "engine/SceneObject.h"

namespace UiTween {

namespace {
// An animator from 0 to 1 whose updates reach `apply` while the element's object lives.
std::unique_ptr<ValueAnimator> Run(engine::UiElement& element, float from, float to, float duration,
                                   Corvex::Ticker* ticker, std::optional<AnimationCurve> curve,
                                   std::function<void(engine::UiElement&, float)> apply) {
    // The raw element pointer is used only after the object reference proves alive, so an animator
    // may outlast its element's object.
    engine::ObjectRef owner = element.Object().Ref();
    engine::UiElement* target = &element;
    auto updater = [owner, target, apply = std::move(apply)](float v) {
        if (owner) apply(*target, v);
    };
    // Without a curve, the animator's own default shaping applies.
    if (curve)
        return std::make_unique<ValueAnimator>(ticker, std::move(updater), from, to, duration, std::move(*curve));
    return std::make_unique<ValueAnimator>(ticker, std::move(updater), from, to, duration);
}

// `t` is not clamped: from (0,0) to (100,40), 0.5 gives (50,20) and 1.1 gives (110,44).
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
} // namespace

std::unique_ptr<ValueAnimator> Move(engine::UiElement& element, Vec2 from, Vec2 to, float duration,
                                    Corvex::Ticker* ticker, std::optional<AnimationCurve> curve) {
    // The animator runs a single number, so a position is animated as a 0 to 1 share of the way,
    // with both ends copied into the callback.
    return Run(element, 0.0f, 1.0f, duration, ticker, std::move(curve),
               [from, to](engine::UiElement& e, float t) { e.SetAnchoredPosition(Lerp(from, to, t)); });
}

std::unique_ptr<ValueAnimator> Scale(engine::UiElement& element, float from, float to, float duration,
                                     Corvex::Ticker* ticker, std::optional<AnimationCurve> curve) {
    // Here the animated number is the scale itself, written to both axes.
    return Run(element, from, to, duration, ticker, std::move(curve), [](engine::UiElement& e, float v) {
        e.localScale = {v, v};
    });
}

std::unique_ptr<ValueAnimator> Size(engine::UiElement& element, Vec2 from, Vec2 to, float duration,
                                    Corvex::Ticker* ticker, std::optional<AnimationCurve> curve) {
    return Run(element, 0.0f, 1.0f, duration, ticker, std::move(curve),
               [from, to](engine::UiElement& e, float t) { e.SetSizeDelta(Lerp(from, to, t)); });
}

std::unique_ptr<ValueAnimator> Alpha(engine::UiElement& element, float from, float to, float duration,
                                     Corvex::Ticker* ticker, std::optional<AnimationCurve> curve) {
    return Run(element, from, to, duration, ticker, std::move(curve),
               [](engine::UiElement& e, float v) { e.alpha = v; });
}

} // namespace UiTween
