// Value animator runs, curve fitting and the curve type.
#include "core/ValueAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnimationCurve.h"
#include "core/Log.h"
#include "engine/Time.h"

using Corvex::Ticker;

namespace {

// Animators run on the fixture's own ticker and report to the values list. The list records calls
// of the updater, so its length also shows on how many ticks a value was reported.
class ValueAnimatorTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Time::Reset(); }
    void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        ticker.Tick();
    }
    Ticker ticker;
    std::vector<float> values;
    // The updater holds a pointer to the fixture, which outlives the animators local to the test
    // bodies.
    ValueAnimator::Updater Record() {
        return [this](float v) { values.push_back(v); };
    }
};

} // namespace

TEST(AnimationCurve, EvaluatesKeysSegmentsAndBeyondTheEnds) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    // A quarter of the way to 2 is 0.5. Times before the first key or after the last give the
    // value of that key.
    EXPECT_EQ(linear.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(linear.Evaluate(3.0f), 2.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With s = 0.25 this is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3

    // Keys given out of order; a pop that rises to 1 and falls back.
    const AnimationCurve pop({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(pop.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(pop.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(pop.Evaluate(1.0f), 0.0f);
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST_F(ValueAnimatorTest, RunsForwardsThenBackwardsAndFinishesExactly) {
    int done = 0;
    ValueAnimator animator(&ticker, Record(), 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(animator.Name(), "VALUE ANIM");
    EXPECT_TRUE(animator.DoCountUp());
    EXPECT_TRUE(animator.IsPaused());
    animator.SetCallback([&] { ++done; });
    animator.Restart();
    Frame(0.5f);
    Frame(0.75f); // overshoots the end
    // The animator finished on the frame before, so this one must add no value and no second
    // callback.
    Frame(0.5f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(animator.CurrentValue(), 1.0f);
    EXPECT_EQ(done, 1);

    values.clear();
    // The same range is now run from 1 down to 0: after a quarter of a second the value is 0.75,
    // and the overshooting frame ends exactly at 0.
    animator.SetInversion(true);
    animator.Restart();
    EXPECT_EQ(animator.CurrentValue(), 1.0f) << "the value at the restarted time, before any tick";
    EXPECT_TRUE(values.empty());
    Frame(0.25f);
    Frame(1.0f);
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0.0f}));
    EXPECT_EQ(done, 2);
}

TEST_F(ValueAnimatorTest, FitsTheCurveToTheRange) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float start, end;
        // The values that belong to curve heights 0 and 1, which differ from start and end when
        // the curve does not begin at 0 and finish at 1.
        float trueStart, trueEnd;
        bool inverted;
    };
    // The value is trueStart + height * (trueEnd - trueStart). In the second row the curve begins
    // at 0.5, so -1 + 0.5 * 2 = 0 gives the wanted start. In the falling row the ends swap, as
    // height 1 has to give 0. In the last row the ends are 1 and 1 + 0.5.
    const Case cases[] = {
        {"0 to 1", AnimationCurve::Linear(0, 0, 1, 1), 2.0f, 4.0f, 2.0f, 4.0f, false},
        {"0.5 to 1 (half the curve's span)", AnimationCurve::Linear(0, 0.5f, 1, 1), 0.0f, 1.0f, -1.0f, 1.0f, false},
        {"falling curve", AnimationCurve::Linear(0, 1, 1, 0), 0.0f, 1.0f, 1.0f, 0.0f, true},
        // Equal ends: the end value is a range added to the start.
        {"pop", AnimationCurve::Constant(0, 1, 0.0f), 1.0f, 0.5f, 1.0f, 1.5f, false},
    };
    for (const auto& c : cases) {
        // No updater is passed: the fit is made in the constructor and can be read without running
        // the animator.
        ValueAnimator animator(&ticker, nullptr, c.start, c.end, 1.0f, c.curve);
        EXPECT_EQ(animator.Name(), "CURVED VALUE ANIM");
        EXPECT_EQ(animator.TrueStart(), c.trueStart) << c.name;
        EXPECT_EQ(animator.TrueEnd(), c.trueEnd) << c.name;
        EXPECT_EQ(animator.DoInvertedCurve(), c.inverted) << c.name;
    }
}

TEST_F(ValueAnimatorTest, RangeWithoutDepthKeepsTheFitAndSettersRefit) {
    ValueAnimator animator(&ticker, nullptr, 0.0f, 2.0f, 1.0f, AnimationCurve::Linear(0, 0, 1, 1));
    // Start and end are now both 0, which leaves nothing to stretch the curve over, so the
    // previous fit from 0 to 2 remains in use.
    animator.SetEndValue(0.0f); // no depth: the fit stays
    EXPECT_EQ(animator.TrueStart(), 0.0f);
    EXPECT_EQ(animator.TrueEnd(), 2.0f);
    animator.SetEndValue(3.0f);
    EXPECT_EQ(animator.TrueEnd(), 3.0f);
    animator.SetCurve(std::nullopt); // none keeps the curve
    ASSERT_TRUE(animator.Curve());
    animator.SetCurve(AnimationCurve::Linear(0, 0.5f, 1, 1));
    // The range is 0 to 3 and the curve covers heights 0.5 to 1, so a full height is worth 6: -3 +
    // 0.5 * 6 = 0 and -3 + 6 = 3.
    EXPECT_EQ(animator.TrueStart(), -3.0f);

    ValueAnimator plain(&ticker, nullptr, 0.0f, 1.0f, 1.0f);
    // Without a curve there is nothing to fit, and the true ends are simply the start and end
    // values.
    plain.SetStartValue(0.5f);
    EXPECT_EQ(plain.TrueStart(), 0.5f);
    EXPECT_EQ(plain.TrueEnd(), 1.0f);
}

TEST_F(ValueAnimatorTest, FallingCurveMovesSmoothlyFromStartToEnd) {
    ValueAnimator animator(&ticker, Record(), 0.0f, 1.0f, 1.0f, AnimationCurve::Linear(0, 1, 1, 0));
    animator.Restart();
    EXPECT_EQ(animator.CurrentValue(), 0.0f);
    // The curve stands at 0.75 here, and with the swapped ends 1 + 0.75 * (0 - 1) = 0.25, so the
    // value rises although the curve falls.
    Frame(0.25f);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(ValueAnimatorTest, PopCurveEndsWhereTheCurveEnds) {
    // Rises by the end value (the range) and falls back to the start.
    ValueAnimator animator(&ticker, Record(), 1.0f, 0.5f, 1.0f,
                           AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    animator.Restart();
    // The height is 1 at the middle key, giving 1 + 1 * 0.5 = 1.5. At the end it is 0 again, so
    // the run finishes at the start value 1 and not at the given end value 0.5.
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(values, (std::vector<float>{1.5f, 1.0f}));
}

TEST_F(ValueAnimatorTest, CurveValuesAreClampedToTheRange) {
    // An overshooting curve (up to 1.5 halfway) stays within the range.
    ValueAnimator animator(&ticker, Record(), 0.0f, 10.0f, 1.0f,
                           AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}));
    animator.Restart();
    Frame(0.5f);
    // A height of 1.5 would give 15, which is held at the end value 10.
    EXPECT_EQ(values, (std::vector<float>{10.0f}));
}

TEST_F(ValueAnimatorTest, DestroyStopsAndDropsTheCallbacks) {
    int done = 0;
    ValueAnimator animator(&ticker, Record(), 0.0f, 1.0f, 1.0f);
    animator.SetCallback([&] { ++done; });
    animator.Restart();
    Frame(0.5f);
    // Pauses the animator, takes it off the ticker and drops both the updater and the callback.
    // The object remains usable as a timer: the restart below still runs to completion, but
    // reports nothing.
    animator.Destroy();
    EXPECT_TRUE(animator.IsPaused());
    EXPECT_FALSE(ticker.TickEvent.HasHandlers());
    animator.Restart();
    Frame(1.0f);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(animator.IsComplete());
}

TEST_F(ValueAnimatorTest, ZeroDurationFinishesOnTheFirstTick) {
    ValueAnimator animator(&ticker, Record(), 0.0f, 1.0f, 0.0f);
    animator.Restart();
    EXPECT_EQ(animator.CurrentValue(), 0.0f);
    Frame(0.0f);
    // The run has no length, so the value stays at the start until a tick comes, and that tick
    // reports the end value even though the frame itself is 0 seconds long.
    EXPECT_EQ(values, (std::vector<float>{1.0f}));
}

TEST_F(ValueAnimatorTest, FittingProblemsAreLogged) {
    std::vector<std::string> lines;
    // The sink collects the log lines in a local list by reference, so it has to be taken out
    // again before this test returns.
    Log::SetPlatformSink([&](std::string_view line, bool) { lines.emplace_back(line); });
    // Start and end are equal, so the fit is refused with the first message and both true ends
    // stay at 1.
    ValueAnimator flat(&ticker, nullptr, 1.0f, 1.0f, 1.0f, AnimationCurve::Linear(0, 0, 1, 1));
    // The range has depth but the curve is flat from end to end, which leads to the second
    // message.
    ValueAnimator pop(&ticker, nullptr, 1.0f, 0.5f, 1.0f, AnimationCurve::Constant(0, 1, 0.0f));
    Log::SetPlatformSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Log.Print((ValueAnimator.ProcessAnimationCurve) Defined range has no depth!)",
                         "Log.Print((ValueAnimator.ProcessAnimationCurve) Curve has the same start and end values! "
                         "End value will be used as a range!)"}));
    EXPECT_EQ(flat.TrueStart(), 1.0f);
    EXPECT_EQ(flat.TrueEnd(), 1.0f);
}
