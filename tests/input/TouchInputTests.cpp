// Touch states by finger count, drivers, pinch distance and twist, through scripted touch lists.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "input/MobileInput.h"

using Corvex::MobileInput;
using Corvex::TouchDownEventArgs;
using Corvex::TouchMoveEventArgs;
using Corvex::TouchUpEventArgs;
using engine::Touch;
using engine::TouchPhase;

namespace {

// Seconds that each Frame call hands to the engine clock. The expected durations are multiples of
// it, such as 11 * Dt = 1.1 for eleven frames.
constexpr float Dt = 0.1f;

// Fixture that drives MobileInput with hand-written touch lists and records the events it raises.
// A test calls SetUpScene first, then Frame once per simulated frame, and checks the state key,
// the log and the last event arguments.
class TouchInputTest : public ::testing::Test {
protected:
    // Called from each test body rather than from SetUp, because the input mode and camera size
    // differ per test. The registered builder captures both by value, so it doesn't depend on the
    // parameters still being alive when LoadNow runs it.
    void SetUpScene(Corvex::InputMode mode, float orthographicSize = 5.0f) {
        engine::SceneLoader::ClearRegistry();
        engine::SceneLoader::Register(0, "touch", [mode, orthographicSize](engine::Scene& scene) {
            auto& input = scene.CreateObject("Input", "MobileInput").AddComponent<MobileInput>();
            input.mode = mode;
            scene.CreateObject("Camera", "MainCamera").AddComponent<engine::Camera>().orthographicSize =
                orthographicSize;
        });
        MobileInput::ClearAll();
        engine::SceneLoader::LoadNow(0);
        // The height is part of the World2D arithmetic: an orthographic size of 5 shows 10 units
        // over 1000 pixels, so one pixel is 0.01 units.
        engine::Screen::SetSize(500, 1000);
        Subscribe();
    }
    // The handlers capture this and write into its members, so they have to be removed before the
    // fixture is destroyed.
    void TearDown() override {
        for (int n = 1; n <= 3; ++n) {
            auto* s = MobileInput::State(n);
            s->DownEvent.RemoveAll(this);
            s->MoveEvent.RemoveAll(this);
            s->UpEvent.RemoveAll(this);
        }
        engine::SceneLoader::Unload();
        engine::SceneLoader::ClearRegistry();
    }
    // Registers under this as the key, which TearDown uses again to remove the handlers. The
    // finger count n is captured by value, so each handler logs the number of its own state. Only
    // the states of one to three fingers are watched; states four and five leave no trace in the
    // log.
    void Subscribe() {
        for (int n = 1; n <= 3; ++n) {
            auto* s = MobileInput::State(n);
            s->DownEvent.Add(this, [this, n](const TouchDownEventArgs& e) {
                log.push_back(std::to_string(n) + "down");
                lastDown = e;
            });
            s->MoveEvent.Add(this, [this, n](const TouchMoveEventArgs& e) {
                log.push_back(std::to_string(n) + "move");
                lastMove = e;
            });
            s->UpEvent.Add(this, [this, n](const TouchUpEventArgs& e) {
                log.push_back(std::to_string(n) + "up");
                lastUp = e;
            });
        }
    }
    // Runs one input step. The list is the whole set of touches for that frame: a lifted finger
    // appears once more as Ended and is then left out. The clock advances first, so that the step
    // sees Dt as the time of this frame.
    static void Frame(std::vector<Touch> touches) {
        engine::Time::BeginFrame(Dt);
        MobileInput::Step(touches);
    }
    static std::string Current() { return MobileInput::Machine()->Current()->StateKey(); }

    // Events in the order they were raised, as finger count plus kind, for example "1up" before
    // "2down".
    std::vector<std::string> log;
    // Arguments of the latest event of each kind. Their entries refer to drivers, so reading a
    // driver through them shows its state at the time of the check, not at the time of the event.
    TouchDownEventArgs lastDown;
    TouchMoveEventArgs lastMove;
    TouchUpEventArgs lastUp;
};

Touch T(int id, TouchPhase phase, float x, float y) { return Touch{id, phase, {x, y}, {}}; }

TEST_F(TouchInputTest, OneFingerTapRunsZeroOneZero) {
    SetUpScene(Corvex::InputMode::Pixel);
    EXPECT_EQ(Current(), "0TouchState");
    Frame({T(0, TouchPhase::Began, 100, 200)});
    EXPECT_EQ(Current(), "1TouchState");
    Frame({T(0, TouchPhase::Moved, 103, 204)});
    Frame({T(0, TouchPhase::Ended, 103, 204)});
    EXPECT_EQ(Current(), "0TouchState");
    EXPECT_EQ(log, (std::vector<std::string>{"1down", "1move", "1up"}));
    ASSERT_EQ(lastUp.Up.size(), 1u);
    // The finger moved by (3, 4), which is 5 pixels. The Ended touch repeats the same point and
    // adds nothing.
    EXPECT_FLOAT_EQ(lastUp.Up[0]->PixelDistance(), 5.0f);
    // The drivers keep their measurements but forget the touch-down point.
    EXPECT_EQ(lastUp.Up[0]->Position(), (Vec2{0, 0}));
    EXPECT_EQ(MobileInput::Median()->Position(), (Vec2{0, 0}));
}

TEST_F(TouchInputTest, StillFingerRaisesNoMoveAndOnlyAccumulatesDuration) {
    SetUpScene(Corvex::InputMode::World2D);
    Frame({T(0, TouchPhase::Began, 100, 200)});
    // One Began frame and ten Stationary frames make eleven steps, hence the 11 * Dt below.
    for (int i = 0; i < 10; ++i) Frame({T(0, TouchPhase::Stationary, 100, 200)});
    EXPECT_EQ(log, (std::vector<std::string>{"1down"}));
    auto* driver = MobileInput::DriverForFinger(0);
    // The touch-down frame's update counts as well.
    EXPECT_NEAR(driver->Duration(), 11 * Dt, 1e-5f);
    EXPECT_NEAR(MobileInput::Median()->Duration(), 11 * Dt, 1e-5f);
    EXPECT_EQ(driver->Distance(), 0.0f);
    EXPECT_EQ(driver->Position(), (Vec2{100, 200}));
}

TEST_F(TouchInputTest, World2DDisplacementUsesScreenHeightAndCameraSize) {
    SetUpScene(Corvex::InputMode::World2D, 5.0f);
    Frame({T(0, TouchPhase::Began, 100, 200)});
    Frame({T(0, TouchPhase::Moved, 160, 280)}); // 100 pixels
    // The move of (60, 80) is 100 pixels long. At 0.01 units per pixel that gives a displacement
    // of (0.6, 0.8) with length 1.
    auto* driver = MobileInput::DriverForFinger(0);
    EXPECT_NEAR(driver->DeltaDisplacement().Magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(driver->DeltaDisplacement().x, 0.6f, 1e-6f);
    EXPECT_NEAR(driver->Distance(), 1.0f, 1e-6f);
    EXPECT_NEAR(driver->PixelDistance(), 100.0f, 1e-4f);
    // Position stays at the touch-down point in screen pixels, even in World2D mode and after a
    // move.
    EXPECT_EQ(driver->Position(), (Vec2{100, 200}));
}

TEST_F(TouchInputTest, SecondFingerMakesAPinchAndLiftingOneReturnsToOneFinger) {
    SetUpScene(Corvex::InputMode::Pixel);
    Frame({T(0, TouchPhase::Began, 100, 100)});
    Frame({T(0, TouchPhase::Moved, 110, 100)});
    auto* first = MobileInput::DriverForFinger(0);
    EXPECT_EQ(first->Position(), (Vec2{100, 100}));
    // Finger 0 is now at x = 110 and finger 1 at x = 210, so the pinch starts at 100 pixels with
    // its median at x = 160. The change of count closes the one-finger state before the two-finger
    // state opens.
    Frame({T(0, TouchPhase::Stationary, 110, 100), T(1, TouchPhase::Began, 210, 100)});
    EXPECT_EQ(Current(), "2TouchState");
    EXPECT_EQ(log, (std::vector<std::string>{"1down", "1move", "1up", "2down"}));
    ASSERT_EQ(lastDown.Down.size(), 1u);
    EXPECT_EQ(lastDown.Down[0]->Id(), 1);
    // Finger 0 was already down, so the event lists it as continuing and only finger 1 as new.
    ASSERT_EQ(lastDown.Continuous.size(), 1u);
    EXPECT_EQ(lastDown.Continuous[0]->Id(), 0);
    EXPECT_FLOAT_EQ(MobileInput::Double().PixelDistance(), 100.0f);
    EXPECT_EQ(MobileInput::Median()->Position(), (Vec2{160, 100}));

    // Fingers apart by 20 pixels.
    Frame({T(0, TouchPhase::Moved, 100, 100), T(1, TouchPhase::Moved, 220, 100)});
    EXPECT_EQ(log.back(), "2move");
    EXPECT_TRUE(lastMove.MultiTouch.isMultiTouch);
    // The gap grows from 100 to 220 - 100 = 120 pixels, a change of 20. Both fingers stay on the
    // same horizontal line, so there is no twist.
    EXPECT_FLOAT_EQ(lastMove.MultiTouch.PixelDistance, 120.0f);
    EXPECT_FLOAT_EQ(lastMove.MultiTouch.DeltaPixelDistance, 20.0f);
    EXPECT_FLOAT_EQ(lastMove.MultiTouch.DeltaRotation, 0.0f);

    // Lift finger 0: the two-finger up event, then the one-finger down event for finger 1, whose driver
    // keeps its touch-down values.
    auto* second = MobileInput::DriverForFinger(1);
    // Read before the lift, to show that the change back to one finger neither resets nor adds to
    // it.
    const float secondDistance = second->PixelDistance();
    log.clear();
    Frame({T(0, TouchPhase::Ended, 100, 100), T(1, TouchPhase::Stationary, 220, 100)});
    EXPECT_EQ(Current(), "1TouchState");
    EXPECT_EQ(log, (std::vector<std::string>{"2up", "1down"}));
    ASSERT_EQ(lastUp.Up.size(), 1u);
    EXPECT_EQ(lastUp.Up[0]->Id(), 0);
    // Finger 1 stands at x = 220 by now, but its driver still reports where it first touched.
    EXPECT_EQ(second->Position(), (Vec2{210, 100}));
    EXPECT_FLOAT_EQ(second->PixelDistance(), secondDistance);
    // The one-finger state takes over the very same driver object instead of a new one.
    EXPECT_EQ(MobileInput::Single().LastTouch(), second);
    // The median restarts where the remaining finger is.
    EXPECT_EQ(MobileInput::Median()->Position(), (Vec2{220, 100}));
    // Only the frame of the lift has been counted since the median restarted.
    EXPECT_FLOAT_EQ(MobileInput::Median()->Duration(), Dt);
}

TEST_F(TouchInputTest, CounterClockwiseTwistIsNegative) {
    SetUpScene(Corvex::InputMode::Pixel);
    Frame({T(0, TouchPhase::Began, 200, 100), T(1, TouchPhase::Began, 100, 100)});
    EXPECT_EQ(Current(), "2TouchState");
    // Finger 0 circles counter-clockwise about finger 1 (screen y up): v turns from (100, 0) to (0, 100).
    Frame({T(0, TouchPhase::Moved, 100 + 70.710678f, 100 + 70.710678f), T(1, TouchPhase::Stationary, 100, 100)});
    // 70.710678 is 100 times the cosine of 45 degrees, so finger 0 stays 100 pixels from finger 1
    // and only the angle changes, by 45 degrees.
    EXPECT_NEAR(lastMove.MultiTouch.DeltaRotation, -45.0f, 1e-3f);
    Frame({T(0, TouchPhase::Moved, 100, 200), T(1, TouchPhase::Stationary, 100, 100)});
    EXPECT_NEAR(lastMove.MultiTouch.DeltaRotation, -45.0f, 1e-3f);
    // The total is a signed sum: -45 - 45 = -90, and the 90 degrees back below bring it to 0
    // rather than 180.
    EXPECT_NEAR(lastMove.MultiTouch.TotalRotation, -90.0f, 1e-3f);
    // And back clockwise.
    Frame({T(0, TouchPhase::Moved, 200, 100), T(1, TouchPhase::Stationary, 100, 100)});
    EXPECT_NEAR(lastMove.MultiTouch.DeltaRotation, 90.0f, 1e-3f);
    EXPECT_NEAR(MobileInput::Double().TotalRotation(), 0.0f, 1e-3f);
}

TEST_F(TouchInputTest, ThreeFingersRaiseOnlyTheirUpEventOnLeaving) {
    SetUpScene(Corvex::InputMode::Pixel);
    // All three touches begin in one frame, so the machine goes from zero to three fingers without
    // stopping at one or two.
    Frame({T(0, TouchPhase::Began, 10, 10), T(1, TouchPhase::Began, 50, 10), T(2, TouchPhase::Began, 90, 10)});
    EXPECT_EQ(Current(), "3TouchState");
    Frame({T(0, TouchPhase::Moved, 20, 10), T(1, TouchPhase::Moved, 60, 10), T(2, TouchPhase::Moved, 99, 10)});
    // States of three or more fingers raise no down or move events.
    EXPECT_TRUE(log.empty());
    // Lifting one of three leaves two fingers.
    Frame(
        {T(0, TouchPhase::Stationary, 20, 10), T(1, TouchPhase::Ended, 60, 10), T(2, TouchPhase::Stationary, 99, 10)});
    EXPECT_EQ(Current(), "2TouchState");
    // The three-finger state reports its end although it never reported a beginning, so a listener
    // can't count on down and up events coming in pairs here.
    EXPECT_EQ(log, (std::vector<std::string>{"3up", "2down"}));
    ASSERT_EQ(lastUp.Up.size(), 1u);
    EXPECT_EQ(lastUp.Up[0]->Id(), 1);
    EXPECT_EQ(lastUp.Continuous.size(), 2u);
    // All fingers gone at once.
    Frame({T(0, TouchPhase::Ended, 20, 10), T(2, TouchPhase::Ended, 99, 10)});
    EXPECT_EQ(Current(), "0TouchState");
    // Both fingers end in the same frame, so the state goes from two straight to zero. A stop at
    // one finger would have left "1up" as the last entry.
    EXPECT_EQ(log.back(), "2up");
}

TEST_F(TouchInputTest, MoreThanFiveTouchesKeepTheState) {
    SetUpScene(Corvex::InputMode::Pixel);
    std::vector<Touch> six;
    // Six fingers is one more than the largest state, so the step below leaves the machine in the
    // zero-finger state.
    for (int i = 0; i < 6; ++i) six.push_back(T(i, TouchPhase::Began, 10.0f * i, 10));
    Frame(six);
    EXPECT_EQ(Current(), "0TouchState");
    std::vector<Touch> five(six.begin(), six.begin() + 5);
    // Four fingers arrive as Stationary without ever having been accepted as Began. The state
    // still becomes five, because it follows the number of touches in the list.
    for (auto& t : five) t.phase = TouchPhase::Stationary;
    five[4].phase = TouchPhase::Began;
    Frame(five);
    EXPECT_EQ(Current(), "5TouchState");
}

} // namespace
