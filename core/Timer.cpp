// A count-down or count-up timer that advances by the frame's elapsed seconds on every tick of its ticker.
#include "core/Timer.h"

#include "engine/Time.h"

namespace Corvex {

Timer::Timer(std::string name, float duration, bool invert, bool startImmediately, CallbackFunction callback)
    : name(std::move(name)), time(invert ? 0.0f : duration), duration(duration), inverted(invert),
      callback(std::move(callback)) {
    if (startImmediately) Resume();
}

Timer::~Timer() {
    Unsubscribe();
    self.reset();
}

Ticker& Timer::GameTicker() {
    static Corvex::Ticker tick1;
    return tick1;
}

// Counting down from 1.0 with frames of 0.4 s, time goes 0.6, 0.2, then below zero: it is set to 0
// and the run ends on the third tick, the extra 0.2 s dropped.
void Timer::OnTick(Corvex::Ticker*, const TickEventArgs&) {
    if (complete || paused) return;
    const float dt = engine::Time::DeltaTime();
    if (inverted) {
        time += dt;
        if (time < duration) return;
        time = duration;
    } else {
        time -= dt;
        if (time > 0.0f) return;
        time = 0.0f;
    }
    complete = true;
    // Unsubscribing comes before the callback, so a Restart made inside it stays in force; pausing
    // afterwards would stop the new run.
    Pause();
    // A copy: the callback may replace the timer's callback or restart the timer.
    if (CallbackFunction done = callback) done();
}

void Timer::Restart() {
    complete = false;
    time = inverted ? 0.0f : duration;
    Resume();
}

void Timer::Restart(float newDuration) {
    duration = newDuration;
    Restart();
}

void Timer::Pause() {
    paused = true;
    Unsubscribe();
}

// Leaves complete as it is: a finished timer resumed here subscribes, but OnTick returns at once
// until the flag is cleared, as Restart does.
void Timer::Resume() {
    paused = false;
    Subscribe();
}

void Timer::Subscribe() {
    Corvex::Ticker& target = BoundTicker();
    // When the ticker was changed during a run, the old subscription goes first, or the timer
    // would advance on both.
    if (subscribedTo && subscribedTo != &target) Unsubscribe();
    subscribedTo = &target;
    target.TickEvent.Add(this, [weak = std::weak_ptr<Timer*>(self)](Corvex::Ticker* sender, const TickEventArgs& e) {
        if (auto alive = weak.lock()) (*alive)->OnTick(sender, e);
    });
}

void Timer::Unsubscribe() {
    if (!subscribedTo) return;
    subscribedTo->TickEvent.Remove(this);
    subscribedTo = nullptr;
}

} // namespace Corvex
