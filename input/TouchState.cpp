// The touch states: transitions by finger count, and the one- and two-finger gesture measurements.
#include "input/TouchState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Log.h"
#include "engine/Time.h"
#include "input/MobileInput.h"
#include "input/TouchDriver.h"

namespace Corvex {

namespace {
// Turns the current touches into gesture events. CheckTransitions picks a state by finger count;
// the one- and two-finger states load their drivers and raise the down event in In, then measure
// movement and raise move events in UpdateState; Out raises the up event and releases the lifted
// fingers. The finger lists hold indices into Touches(), so they must be read with the touch list
// they were built from. The median driver and CurrentMultiTouch are shared through MobileInput.
std::vector<TouchDriver*> DriversOf(const std::vector<int>& indices) {
    std::vector<TouchDriver*> list;
    const auto& touches = MobileInput::Touches();
    for (int i : indices)
        if (TouchDriver* d = MobileInput::DriverForFinger(touches[static_cast<std::size_t>(i)].fingerId))
            list.push_back(d);
    return list;
}
bool IsEnded(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
} // namespace

// The count makes the key: 1 gives 1TouchState.
std::string TouchState::KeyFor(int count) { return fmt::format("{0}TouchState", count); }

TouchDownEventArgs TouchState::MakeDownArgs() const {
    return {DriversOf(MobileInput::TouchesContinuous), DriversOf(MobileInput::TouchesDown), MobileInput::Median()};
}

TouchUpEventArgs TouchState::MakeUpArgs() const {
    return {DriversOf(MobileInput::TouchesContinuous), DriversOf(MobileInput::TouchesUp), MobileInput::Median()};
}

bool TouchState::CheckTransitions() {
    const int n = static_cast<int>(MobileInput::Touches().size());
    if (n == touchCount) {
        if (MobileInput::TouchesUp.empty()) return false;
        // A lifted finger is still listed in Touches(), so an equal count can hide a change. With
        // two touches of which one has ended, n is 2 but one finger remains, and the next state is
        // 1TouchState.
        int remaining = static_cast<int>(MobileInput::TouchesContinuous.size() + MobileInput::TouchesDown.size());
        machine->TransitionTo(KeyFor(remaining));
        return true;
    }
    // With too many fingers the present state stays and goes on reading the first touches of the
    // list.
    if (n > MobileInput::MaxTouches) return false;
    machine->TransitionTo(KeyFor(n));
    return true;
}

void TouchState::In(StateMachine::IStateMachine* stateMachine) {
    machine = stateMachine;
    // The list has exactly touchCount slots, filled in touch order without ended touches; a slot
    // that finds no driver stays null, so users of the list must check.
    drivers.assign(static_cast<std::size_t>(touchCount), nullptr);
    std::size_t next = 0;
    for (const engine::Touch& touch : MobileInput::Touches()) {
        if (IsEnded(touch.phase)) continue;
        TouchDriver* driver = MobileInput::DriverForFinger(touch.fingerId);
        if (next >= drivers.size() || driver == nullptr) {
            Log::PrintError("(TouchState.In) ERROR!");
            continue;
        }
        drivers[next++] = driver;
    }
}

void TouchState::Out() {
    // The up event goes first because Release clears the touch-down position, which a handler may
    // still need.
    InvokeUpEvent(MakeUpArgs());
    const auto& touches = MobileInput::Touches();
    for (int i : MobileInput::TouchesUp)
        if (TouchDriver* d = MobileInput::DriverForFinger(touches[static_cast<std::size_t>(i)].fingerId)) d->Release();
    MobileInput::Median()->Release();
    machine = nullptr;
}

void SingleTouchState::In(StateMachine::IStateMachine* stateMachine) {
    TouchState::In(stateMachine);
    // Drops the last pinch, so one-finger move events carry isMultiTouch as false.
    MobileInput::CurrentMultiTouch = MultiTouch();
    const auto& touches = MobileInput::Touches();
    // A finger that stayed down is preferred to a new one; -1 means there is none to read.
    int index = -1;
    if (!MobileInput::TouchesContinuous.empty())
        index = MobileInput::TouchesContinuous.front();
    else if (!MobileInput::TouchesDown.empty())
        index = MobileInput::TouchesDown.front();
    if (index >= 0) {
        const engine::Touch& touch = touches[static_cast<std::size_t>(index)];
        // Only a new touch restarts its driver; a finger left over from a pinch keeps its start
        // point and path length. The median restarts either way, since it jumps from the midpoint
        // to the finger: with fingers at x 100 and 300 it would otherwise record a move from 200
        // to 100.
        if (touch.phase == engine::TouchPhase::Began && LastTouch() != nullptr) LastTouch()->Touch(touch.position);
        MobileInput::Median()->Touch(touch.position);
    }
    // With no touch to read (one that began and ended in the same frame) the drivers keep their values.
    InvokeDownEvent(MakeDownArgs());
}

void SingleTouchState::UpdateState() {
    const auto& touches = MobileInput::Touches();
    TouchDriver* driver = drivers.empty() ? nullptr : drivers.front();
    if (touches.empty() || driver == nullptr) return;
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Moved) {
        driver->Update(touch.position);
        MobileInput::Median()->Update(touch.position);
        TouchMoveEventArgs e{drivers, MobileInput::CurrentMultiTouch, MobileInput::Median()};
        InvokeMoveEvent(e);
    } else {
        // A resting finger only gains duration and raises no move event.
        driver->Update();
        MobileInput::Median()->Update();
    }
}

float DoubleTouchState::Distance() const { return MobileInput::Mode() == InputMode::Pixel ? pixelDistance : distance; }
float DoubleTouchState::DeltaDistance() const {
    return MobileInput::Mode() == InputMode::Pixel ? deltaPixelDistance : deltaDistance;
}

void DoubleTouchState::In(StateMachine::IStateMachine* stateMachine) {
    TouchState::In(stateMachine);
    const auto& touches = MobileInput::Touches();
    if (touches.size() < 2) return;
    Vec2 sum{};
    for (std::size_t i = 0; i < 2; ++i) {
        if (touches[i].phase == engine::TouchPhase::Began && drivers[i] != nullptr)
            drivers[i]->Touch(touches[i].position);
        sum = sum + touches[i].position;
    }
    MobileInput::Median()->Touch(sum / 2.0f);
    Vec2 v = touches[0].position - touches[1].position;
    // The present vector and length become the baseline, so the first move reports the change
    // since this state was entered rather than a jump from older values.
    lastVector = v;
    pixelDistance = v.Magnitude();
    deltaPixelDistance = 0.0f;
    if (MobileInput::Mode() != InputMode::Pixel) {
        distance = MobileInput::ToModeUnit(pixelDistance);
        deltaDistance = 0.0f;
    }
    InvokeDownEvent(MakeDownArgs());
}

void DoubleTouchState::UpdateState() {
    const auto& touches = MobileInput::Touches();
    if (touches.size() < 2) return;
    bool began = false, moved = false;
    Vec2 sum{};
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Touch& touch = touches[i];
        if (touch.phase == engine::TouchPhase::Began) {
            began = true;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            if (drivers[i] != nullptr) drivers[i]->Update(touch.position);
            moved = true;
        } else if (drivers[i] != nullptr) {
            drivers[i]->AddDuration(engine::Time::DeltaTime());
        }
        sum = sum + touch.position;
    }
    // The median is updated even in frames that raise no event, and its duration grows here too.
    MobileInput::Median()->Update(sum / 2.0f);
    // The baseline stays untouched on this exit, so the next measured frame also covers the change
    // skipped here.
    if (!moved || began) return;

    Vec2 v = touches[0].position - touches[1].position;
    float a = v.x * v.x + v.y * v.y;
    float lastSquared = lastVector.x * lastVector.x + lastVector.y * lastVector.y;
    // The square root of the product of both squared lengths is the product of the lengths, the
    // divisor that turns the dot product into a cosine.
    float b = std::sqrt(lastSquared * a);
    float angle = 0.0f;
    // If the fingers coincide in either frame the divisor is zero and no angle exists, so it stays
    // 0.
    if (b >= 1e-15f) {
        float dot = lastVector.x * v.x + lastVector.y * v.y;
        // Rounding can push the ratio just past 1, where acos returns NaN; the factor converts
        // radians to degrees.
        angle = std::acos(std::clamp(dot / b, -1.0f, 1.0f)) * 57.29578f;
    }
    // The arc cosine has no direction, so the cross product supplies the sign. Turning from (1, 0)
    // to (0, 1) gives a cross product of 1 and a rotation of -90; turning back gives +90.
    deltaRotation = (v.y * lastVector.x - v.x * lastVector.y > 0.0f) ? -angle : angle;
    totalRotation += deltaRotation;
    lastVector = v;

    float length = std::sqrt(a);
    // Positive when the fingers spread: from 200 to 250 pixels gives 50. The old length must be
    // read before it is overwritten.
    deltaPixelDistance = length - pixelDistance;
    pixelDistance = length;
    if (MobileInput::Mode() != InputMode::Pixel) {
        float d = MobileInput::ToModeUnit(length);
        deltaDistance = d - distance;
        distance = d;
    }
    // Stored before the event is built, because the arguments copy this shared value.
    MobileInput::CurrentMultiTouch =
        MultiTouch(PixelDistance(), DeltaPixelDistance(), Distance(), DeltaDistance(), totalRotation, deltaRotation);
    TouchMoveEventArgs e{drivers, MobileInput::CurrentMultiTouch, MobileInput::Median()};
    InvokeMoveEvent(e);
}

} // namespace Corvex
