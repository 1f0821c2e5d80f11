// A timer that turns its progress into a value between a start and an end, optionally shaped by a curve,
// and hands every new value to an update callback; it runs forwards or backwards.
#pragma once
#include <functional>
#include <optional>

#include "core/AnimationCurve.h"
#include "core/Timer.h"

class ValueAnimator : public Corvex::Timer {
public:
    using Updater = std::function<void(float)>;

    // Counts up over `duration` seconds on `ticker` (none: the game ticker); not started.
    ValueAnimator(Corvex::Ticker* ticker, Updater updater, float start, float end, float duration);
    // The same with the progress shaped by `curve`, whose values are fitted to the range.
    ValueAnimator(Corvex::Ticker* ticker, Updater updater, float start, float end, float duration,
                  AnimationCurve curve);

    void OnTick(Corvex::Ticker* sender, const Corvex::TickEventArgs& e) override;
    // The timer's restart, then the value at the restarted time (the updater hears of it on the next tick).
    void Restart() override;
    void Restart(float duration) override;
    void Pause() override;
    // Pauses and drops the updater and the completion callback.
    void Destroy();

    // Inverted runs backwards, from the end value to the start value.
    void SetInversion(bool doInversion) { SetDoCountUp(!doInversion); }

    float StartValue() const { return startValue; }
    void SetStartValue(float value);
    float EndValue() const { return endValue; }
    void SetEndValue(float value);
    const std::optional<AnimationCurve>& Curve() const { return curve; }
    // Setting none keeps the current fit.
    void SetCurve(std::optional<AnimationCurve> value);
    float CurrentValue() const { return currentValue; }
    const Updater& UpdateFunction() const { return updateFunction; }
    void SetUpdateFunction(Updater value) { updateFunction = std::move(value); }

    // The range after fitting the curve.
    float TrueStart() const { return trueStart; }
    float TrueEnd() const { return trueEnd; }
    // Whether the curve runs against the range (falls while the range rises, or the other way round).
    bool DoInvertedCurve() const { return doInvertedCurve; }

private:
    void ProcessAnimationCurve();
    // Progress of the run in [0, 1] through the curve, and the value it gives.
    float ValueAt(float time) const;
    void UpdateLerp();
    void Finish(float value);

    float startValue;
    float endValue;
    std::optional<AnimationCurve> curve;
    float currentValue = 0.0f;
    Updater updateFunction;
    float trueStart;
    float trueEnd;
    bool doInvertedCurve = false;
};
