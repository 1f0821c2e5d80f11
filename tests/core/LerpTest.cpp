// Float, position and rotation interpolators, the Bézier point and the limited list.
#include "core/Lerp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/LimitedList.h"
#include "engine/Time.h"

using namespace Corvex::Lerp;
using Corvex::Ticker;
using Corvex::Timer;

namespace {

// Keeps the local and the world position as two unrelated fields, so a test can tell which space
// an interpolator wrote to by seeing which field stayed unchanged. The rotation is one value
// whatever the flag says.
class FakeSubject : public ISubject {
public:
    std::string Name() const override { return "Box"; }
    Vec3 Position(bool local) const override { return local ? localPosition : worldPosition; }
    // The conditional yields the field itself and not a copy, so the assignment lands in whichever
    // position the flag picks.
    void SetPosition(Vec3 p, bool local) override { (local ? localPosition : worldPosition) = p; }
    Quat Rotation(bool) const override { return rotation; }
    void SetRotation(Quat r, bool) override { rotation = r; }

    Vec3 localPosition{};
    Vec3 worldPosition{};
    Quat rotation = Quat::Identity();
};

// The interpolators' timers run on the game ticker; the interpolators themselves listen to it too here.
class LerpTest : public ::testing::Test {
protected:
    // The game ticker is shared by the whole process, so handlers left by another test would run
    // in this one unless they are cleared first.
    void SetUp() override { Timer::GameTicker().Clear(); }
    void TearDown() override {
        Timer::GameTicker().Clear();
        engine::Time::Reset();
    }
    // Sets the frame's length before ticking, because the handlers run inside the tick and work
    // with the time of the current frame.
    static void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        Timer::GameTicker().Tick();
    }
};

void ExpectNear(Quat a, Quat b) {
    // q and -q are the same rotation.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // For unit quaternions the dot product is 1 or -1 exactly when they describe the same
    // rotation, so the absolute value treats both signs as a match.
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f) << a.x << " " << a.y << " " << a.z << " " << a.w;
}

} // namespace

TEST(Bezier3, QuadraticPointAndEnds) {
    const Bezier3 curve({0, 0, 0}, {1, 1, 0}, {2, 0, 0});
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25: x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 1 =
    // 0.5. Values of t outside 0 to 1 give the nearer end point.
    EXPECT_EQ(curve.GetPosition(0.5f), (Vec3{1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(curve.GetPosition(-0.1f), (Vec3{0, 0, 0}));
    EXPECT_EQ(curve.GetPosition(1.5f), (Vec3{2, 0, 0}));
    EXPECT_EQ(curve.GetPosition(1.0f), (Vec3{2, 0, 0}));
}

TEST(LimitedList, DropsTheOldestPastTheLimit) {
    LimitedList<int> list(3);
    EXPECT_FALSE(list.Add(1));
    EXPECT_FALSE(list.Add(2));
    EXPECT_FALSE(list.Add(3));
    // Add reports whether an item was dropped. The fourth item pushes out the 1, so index 0 then
    // holds 2 and the count stays at the limit of 3.
    EXPECT_TRUE(list.Add(4));
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[2], 4);
}

TEST_F(LerpTest, FloatLerpRunsToItsEndAndCallsBackOnce) {
    int done = 0;
    FloatLerp lerp(nullptr, 10.0f, 20.0f, 1.0f, false);
    EXPECT_FALSE(lerp.IsActive());
    lerp.Start([&] { ++done; });
    EXPECT_EQ(lerp.Timer()->Name(), "FloatLerp Timer");
    EXPECT_EQ(lerp.CurrentValue(), 10.0f);
    Frame(0.25f);
    // A quarter of the way from 10 to 20: 10 + 0.25 * 10 = 12.5.
    EXPECT_EQ(lerp.CurrentValue(), 12.5f);
    Frame(1.0f); // the timer completes first; the lerp sees it complete on this tick
    EXPECT_EQ(lerp.CurrentValue(), 20.0f);
    EXPECT_FALSE(lerp.IsActive());
    EXPECT_EQ(done, 1);
    Frame(1.0f);
    EXPECT_EQ(done, 1);
    // Both the lerp and its inner timer listen to the ticker, so an empty handler list shows that
    // both have unsubscribed.
    EXPECT_FALSE(Timer::GameTicker().TickEvent.HasHandlers());
}

TEST_F(LerpTest, FloatLerpStartWhileActiveRestartsAndDropsTheOldCallback) {
    int first = 0;
    FloatLerp lerp(nullptr, 0.0f, 1.0f, 1.0f, false, AnimationCurve::Linear(0, 0, 1, 1));
    lerp.Start([&] { ++first; });
    Frame(0.5f);
    // Starting without a callback replaces the one given before, and the value goes back to the
    // start at once, before the next tick. That is why first stays 0 although the second run
    // reaches its end.
    lerp.Start();
    EXPECT_EQ(lerp.CurrentValue(), 0.0f);
    Frame(2.0f);
    EXPECT_EQ(lerp.CurrentValue(), 1.0f);
    EXPECT_EQ(first, 0);
}

TEST_F(LerpTest, FloatLerpStopDropsTheCallback) {
    int done = 0;
    FloatLerp lerp(nullptr, 0.0f, 1.0f, 1.0f, true);
    EXPECT_TRUE(lerp.IsActive());
    Frame(0.5f);
    // Stopping freezes the value where it is: the frame of a full second that follows leaves it at
    // 0.5.
    lerp.Stop();
    Frame(1.0f);
    EXPECT_EQ(lerp.CurrentValue(), 0.5f);
    EXPECT_EQ(done, 0);
}

TEST_F(LerpTest, Vector3LerpIgnoresStartWhileMovingAndEndsExactly) {
    auto subject = std::make_shared<FakeSubject>();
    subject->worldPosition = {0, 0, 0};
    int done = 0;
    Vector3Lerp lerp(nullptr, subject, {4, 0, 0}, 1.0f, false, false);
    lerp.Start([&] { ++done; });
    Frame(0.25f);
    EXPECT_EQ(subject->worldPosition, (Vec3{1, 0, 0}));
    // Were this to restart the run, it would begin at x = 1 with 3 left to go, and the next half
    // second would end at 2.5 instead of 3.
    lerp.Start(); // no restart while moving
    Frame(0.5f);
    EXPECT_EQ(subject->worldPosition, (Vec3{3, 0, 0}));
    // The frames add up to 1.15 seconds of a 1 second run. The final position must be the end
    // itself and not a point past it, hence the exact comparison.
    Frame(0.4f); // overshoots
    EXPECT_EQ(subject->worldPosition, (Vec3{4, 0, 0}));
    EXPECT_TRUE(lerp.IsComplete());
    EXPECT_FALSE(lerp.IsActive());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(subject->localPosition, (Vec3{0, 0, 0}));

    // A second run starts from where the subject is now and is not complete while it moves.
    lerp.SetEndPosition({0, 0, 0});
    // Unlike FloatLerp, starting again without a callback keeps the earlier one. The run now goes
    // from 4 back to 0, so half a second in it is at 2.
    lerp.Start();
    EXPECT_FALSE(lerp.IsComplete());
    Frame(0.5f);
    EXPECT_EQ(subject->worldPosition, (Vec3{2, 0, 0}));
    Frame(0.5f);
    EXPECT_EQ(done, 2) << "the kept callback runs again";
}

TEST_F(LerpTest, Vector3LerpAlongABezierInLocalSpace) {
    auto subject = std::make_shared<FakeSubject>();
    subject->worldPosition = {0, 0, 0};
    subject->localPosition = {9, 9, 9};
    // The arguments after the end position are the control point, the duration, the immediate
    // start and the local flag. World and local positions differ here, so the start of the curve
    // shows which of them was read, while the results are written to the local one.
    Vector3Lerp lerp(nullptr, subject, {2, 0, 0}, {1, 1, 0}, 1.0f, true, true, std::nullopt);
    ASSERT_TRUE(lerp.Bezier());
    EXPECT_EQ(lerp.Bezier()->Start, (Vec3{0, 0, 0})) << "the curve starts at the world position";
    Frame(0.5f);
    EXPECT_EQ(subject->localPosition, (Vec3{1.0f, 0.5f, 0.0f}));
    Frame(0.5f);
    EXPECT_EQ(subject->localPosition, (Vec3{2, 0, 0}));
}

TEST_F(LerpTest, LerpDestroyedMidRunLeavesTheTickerClean) {
    auto subject = std::make_shared<FakeSubject>();
    {
        // The lerp dies at the end of this block with half its run left. Its destructor has to
        // take it and its timer off the ticker, or the next frame would call into destroyed
        // objects.
        Vector3Lerp lerp(nullptr, subject, {1, 0, 0}, 1.0f, true, false);
        Frame(0.5f);
    }
    Frame(0.5f);
    EXPECT_FALSE(Timer::GameTicker().TickEvent.HasHandlers());
}

TEST_F(LerpTest, QuaternionLerpToARotation) {
    auto subject = std::make_shared<FakeSubject>();
    const Quat target = QuaternionLerp::FromEuler({0, 0, 90});
    int done = 0;
    QuaternionLerp lerp(nullptr, subject, target, 1.0f, false, false);
    lerp.Start([&] { ++done; });
    Frame(0.5f);
    ExpectNear(subject->rotation, QuaternionLerp::FromEuler({0, 0, 45}));
    Frame(0.6f);
    // Compared exactly and not with ExpectNear: a finished run must leave the target itself, free
    // of rounding from the interpolation.
    EXPECT_EQ(subject->rotation, target);
    EXPECT_TRUE(lerp.Complete());
    EXPECT_EQ(done, 1);
}

TEST_F(LerpTest, QuaternionLerpByDegreesAboutAnAxis) {
    auto subject = std::make_shared<FakeSubject>();
    subject->rotation = QuaternionLerp::FromEuler({10, 0, 0});
    // Turns by an angle about y instead of towards a given rotation. The starting tilt of 10 about
    // x is kept while y goes from 0 through 90 to 180.
    QuaternionLerp lerp(nullptr, subject, Axis::y, 180.0f, 1.0f, true, std::nullopt, false);
    Frame(0.5f);
    ExpectNear(subject->rotation, QuaternionLerp::FromEuler({10, 90, 0}));
    Frame(0.5f);
    ExpectNear(subject->rotation, QuaternionLerp::FromEuler({10, 180, 0}));
    EXPECT_TRUE(lerp.Complete());
}

TEST(QuaternionMaths, EulerAnglesRoundTripAndArePositive) {
    const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 300}, {20, 40, 60}, {-30, 200, 10}};
    for (const Vec3& angles : cases) {
        const Quat q = QuaternionLerp::FromEuler(angles);
        const Vec3 back = QuaternionLerp::EulerAngles(q);
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.x, 360.0f);
        // The angles themselves may differ after the round trip, since a negative one such as -30
        // has to come back positive, so the rotations they build are compared instead.
        ExpectNear(QuaternionLerp::FromEuler(back), q);
    }
    // Read back in the same convention: angles within range come back as they went in.
    const Vec3 e = QuaternionLerp::EulerAngles(QuaternionLerp::FromEuler({20, 30, 10}));
    EXPECT_NEAR(e.x, 20.0f, 1e-3f);
    EXPECT_NEAR(e.y, 30.0f, 1e-3f);
    EXPECT_NEAR(e.z, 10.0f, 1e-3f);
}

TEST(QuaternionMaths, LerpTakesTheShorterWayAndNormalises) {
    const Quat a = Quat::Identity();
    const Quat b{0, 0, -0.70710677f, -0.70710677f}; // +90 degrees about z, written as the negated quaternion
    // The dot product of a and b is negative, so one of them must be negated before blending.
    // Without that, the halfway point would lie at -135 degrees about z instead of 45.
    const Quat half = QuaternionLerp::Lerp(a, b, 0.5f);
    ExpectNear(half, QuaternionLerp::FromEuler({0, 0, 45}));
    EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1.0f, 1e-6f);
    // A factor of 2 is clamped to 1. The positive z shows that the end comes back with the sign
    // turned to match a, not as b was written.
    EXPECT_FLOAT_EQ(QuaternionLerp::Lerp(a, b, 2.0f).z, 0.70710677f);
}
