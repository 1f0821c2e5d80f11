// A count-down or count-up timer that advances by the frame's elapsed seconds on every tick of its ticker
// and calls back once when it reaches its end.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Ticker.h"

namespace Corvex {

class Timer {
public:
    using CallbackFunction = std::function<void()>;

    // `invert` true counts up from 0 to `duration`, false counts down from `duration` to 0. The timer starts
    // paused; `startImmediately` resumes it at once on the game ticker. To run on another ticker, construct
    // it paused, set Ticker, then Resume.
    Timer(std::string name, float duration, bool invert, bool startImmediately, CallbackFunction callback = {});
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // The ticker of timers bound to none: the session's game ticker (SceneController's Tick1). It lives here
    // so that timers need not know the session controller; the controller's Tick1 is this object.
    static Corvex::Ticker& GameTicker();

    virtual void OnTick(Corvex::Ticker* sender, const TickEventArgs& e);
    // Clears completion, resets the time to the start of the run and resumes.
    virtual void Restart();
    virtual void Restart(float duration);
    // Stops advancing and unsubscribes.
    virtual void Pause();
    // Continues from the time reached (no reset) and subscribes. A running timer stays subscribed once.
    virtual void Resume();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    float Time() const { return time; }
    void SetTime(float value) { time = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    bool DoCountUp() const { return inverted; }
    void SetDoCountUp(bool value) { inverted = value; }
    bool IsPaused() const { return paused; }
    void SetIsPaused(bool value) { paused = value; }
    bool IsComplete() const { return complete; }
    void SetIsComplete(bool value) { complete = value; }
    const CallbackFunction& Callback() const { return callback; }
    void SetCallback(CallbackFunction value) { callback = std::move(value); }
    // None means the game ticker.
    Corvex::Ticker* Ticker() const { return ticker; }
    void SetTicker(Corvex::Ticker* value) { ticker = value; }

protected:
    Corvex::Ticker& BoundTicker() const { return ticker ? *ticker : GameTicker(); }
    void Subscribe();
    void Unsubscribe();

private:
    std::string name;
    float time = 0.0f;
    float duration = 0.0f;
    bool inverted = false;
    bool paused = true;
    bool complete = false;
    CallbackFunction callback;
    Corvex::Ticker* ticker = nullptr;
    // Where OnTick is subscribed now, if anywhere (the Ticker property may change meanwhile).
    Corvex::Ticker* subscribedTo = nullptr;
    // Lets a tick already in progress skip a timer destroyed by an earlier handler of the same tick.
    std::shared_ptr<Timer*> self = std::make_shared<Timer*>(this);
};

} // namespace Corvex
