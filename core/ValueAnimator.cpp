// A timer that turns its progress into a value between a start and an end, optionally shaped by a curve.
#include "core/ValueAnimator.h"

#include <cmath>

#include "core/Log.h"
#include "engine/Time.h"

namespace {
float Clamp01(float p) {
    if (!(p > 0.0f)) return 0.0f; // NaN too
    return p < 1.0f ? p : 1.0f;
}
} // namespace

ValueAnimator::ValueAnimator(Corvex::Ticker* ticker, Updater updater, float start, float end, float duration)
    : Timer("VALUE ANIM", duration, true, false), startValue(start), endValue(end), updateFunction(std::move(updater)),
      trueStart(start), trueEnd(end) {
    SetTicker(ticker);
}

ValueAnimator::ValueAnimator(Corvex::Ticker* ticker, Updater updater, float start, float end, float duration,
                             AnimationCurve animationCurve)
    : Timer("CURVED VALUE ANIM", duration, true, false), startValue(start), endValue(end),
      curve(std::move(animationCurve)), updateFunction(std::move(updater)), trueStart(start), trueEnd(end) {
    SetTicker(ticker);
    ProcessAnimationCurve();
}

void ValueAnimator::SetStartValue(float value) {
    startValue = value;
    ProcessAnimationCurve();
}

void ValueAnimator::SetEndValue(float value) {
    endValue = value;
    ProcessAnimationCurve();
}

void ValueAnimator::SetCurve(std::optional<AnimationCurve> value) {
    if (!value) return;
    curve = std::move(value);
    ProcessAnimationCurve();
}

void ValueAnimator::ProcessAnimationCurve() {
    if (!curve) {
        // Without a curve the range is the start and end values themselves.
        trueStart = startValue;
        trueEnd = endValue;
        return;
    }
    const float a = curve->Evaluate(0.0f);
    const float b = curve->Evaluate(1.0f);
    const float d = b - a;
    const float r = endValue - startValue;
    if (r == 0.0f) {
        Log::PrintError("(ValueAnimator.ProcessAnimationCurve) Defined range has no depth!");
        return;
    }
    if (d == 0.0f) {
        Log::Print("(ValueAnimator.ProcessAnimationCurve) Curve has the same start and end values! End value "
                   "will be used as a range!");
        trueStart = startValue - a * endValue;
        trueEnd = startValue + (1.0f - b) * endValue;
        return;
    }
    doInvertedCurve = d * r < 0.0f;
    const float s = r / d;
    trueStart = startValue - a * s;
    trueEnd = endValue + (1.0f - b) * s;
}

float ValueAnimator::ValueAt(float time) const {
    // A zero duration sits at the start of its run: 0 forwards, the end backwards.
    float p = Duration() > 0.0f ? time / Duration() : (DoCountUp() ? 0.0f : 1.0f);
    if (curve) p = curve->Evaluate(p);
    // The fit already turns a curve that runs against the range (its scale is negative), so the progress
    // is not mirrored again for such curves: that would run them backwards and jump at the end.
    return trueStart + (trueEnd - trueStart) * Clamp01(p);
}

void ValueAnimator::UpdateLerp() {
    currentValue = ValueAt(Time());
    if (updateFunction) updateFunction(currentValue);
}

void ValueAnimator::Finish(float value) {
    currentValue = value;
    if (Updater update = updateFunction) update(value);
    if (CallbackFunction done = Callback()) done();
}

void ValueAnimator::OnTick(Corvex::Ticker*, const Corvex::TickEventArgs&) {
    if (IsComplete() || IsPaused()) return;
    const float dt = engine::Time::DeltaTime();
    if (DoCountUp()) {
        SetTime(Time() + dt);
        if (Time() >= Duration()) {
            SetTime(Duration());
            SetIsComplete(true);
            Pause();
            // A curve with equal ends uses the end value as a range, not as a value: its run ends where the
            // curve ends.
            const bool endValueIsARange = curve && curve->Evaluate(0.0f) == curve->Evaluate(1.0f);
            Finish(endValueIsARange ? ValueAt(Duration()) : endValue);
            return;
        }
    } else {
        SetTime(Time() - dt);
        if (Time() <= 0.0f) {
            SetTime(0.0f);
            SetIsComplete(true);
            Pause();
            Finish(startValue);
            return;
        }
    }
    UpdateLerp();
}

void ValueAnimator::Restart() {
    Timer::Restart();
    currentValue = ValueAt(Time());
}

void ValueAnimator::Restart(float duration) {
    SetDuration(duration);
    ValueAnimator::Restart();
}

void ValueAnimator::Pause() { Timer::Pause(); }

void ValueAnimator::Destroy() {
    Pause();
    updateFunction = nullptr;
    SetCallback(nullptr);
}
