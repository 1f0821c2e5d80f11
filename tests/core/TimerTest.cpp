// Ticker raise semantics and timer completion, overshoot, pause and restart.
#include "core/Timer.h"
#include "core/Ticker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Time.h"

using Corvex::Ticker;
using Corvex::TickEventArgs;
using Corvex::Timer;

namespace {

// Runs timers on a ticker of its own, which keeps them apart from the shared game ticker. Engine
// time is global, so it is reset after each test.
class TimerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Time::Reset(); }

    // One frame of `dt` seconds on the test's ticker.
    void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        ticker.Tick();
    }
    // Builds a timer that is not started yet. The ticker is set before any Resume, because a timer
    // without one subscribes to the game ticker, which Frame does not tick. The counter must
    // outlive the timer, as the callback keeps its address.
    std::unique_ptr<Timer> Make(float duration, bool countUp, int* calls) {
        auto timer = std::make_unique<Timer>("test", duration, countUp, false, [calls] { ++*calls; });
        timer->SetTicker(&ticker);
        return timer;
    }

    // Destroyed after the test body has ended, so the timers made there can still unsubscribe from
    // it.
    Ticker ticker;
};

} // namespace

TEST(Ticker, CountsAndRaisesToTheSubscribersAsTheyStoodAtTheStart) {
    Ticker ticker;
    std::vector<std::pair<char, int>> calls;
    int owner1 = 0, owner2 = 0;
    // The address of owner1 only serves as the key under which the handler can be removed again.
    ticker.TickEvent.Add(&owner1, [&](Ticker* sender, const TickEventArgs& e) {
        EXPECT_EQ(sender, &ticker);
        calls.emplace_back('a', e.Tick);
        // Changes made during a raise take effect from the next tick.
        ticker.TickEvent.Remove(&owner1);
        ticker.TickEvent.Add(&owner2, [&](Ticker*, const TickEventArgs& e2) { calls.emplace_back('b', e2.Tick); });
    });
    EXPECT_EQ(ticker.TickCounter(), 0);
    ticker.Tick();
    ticker.Tick();
    // The handler added during tick 1 is not called until tick 2, and the one removed during tick
    // 1 is gone by then.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 2}}));

    ticker.Clear();
    ticker.Tick();
    // Clear drops the handlers but keeps the counter, which goes on from 2 to 3.
    EXPECT_EQ(ticker.TickCounter(), 3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerTest, NotStartedNeverAdvances) {
    int calls = 0;
    auto timer = Make(1.0f, false, &calls);
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_FALSE(timer->IsComplete());
    // A timer that counts down begins at its duration and runs towards 0.
    EXPECT_EQ(timer->Time(), 1.0f);
    Frame(5.0f);
    EXPECT_EQ(timer->Time(), 1.0f);
    EXPECT_FALSE(ticker.TickEvent.HasHandlers());
    EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, CompletesOnceAndClampsAnOvershootToTheEnd) {
    struct Case {
        bool countUp;
        float duration;
        std::vector<float> frames;
        float timeBeforeLast;
        float end;
    };
    // In the first two rows the timer stands at 0.5 before the last frame of 0.75. Counting down
    // would give -0.25 and is held at 0; counting up would give 1.25 and is held at 1.
    const Case cases[] = {
        {false, 1.0f, {0.25f, 0.25f, 0.75f}, 0.5f, 0.0f},
        {true, 1.0f, {0.25f, 0.25f, 0.75f}, 0.5f, 1.0f},
        {true, 0.0f, {0.0f}, 0.0f, 0.0f},    // zero duration counting up: first tick
        {false, -2.0f, {0.0f}, -2.0f, 0.0f}, // count-down already at or below 0: first tick
    };
    for (const auto& c : cases) {
        int calls = 0;
        auto timer = Make(c.duration, c.countUp, &calls);
        timer->Resume();
        // Runs the frames except the last, so the state just before completion can be checked.
        // Writing i + 1 on the left avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < c.frames.size(); ++i) Frame(c.frames[i]);
        EXPECT_EQ(timer->Time(), c.timeBeforeLast);
        EXPECT_EQ(calls, 0);
        Frame(c.frames.back());
        EXPECT_EQ(timer->Time(), c.end);
        EXPECT_TRUE(timer->IsComplete());
        EXPECT_TRUE(timer->IsPaused());
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ticker.TickEvent.HasHandlers()) << "a complete timer unsubscribes";
        Frame(1.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(timer->Time(), c.end);
    }
}

TEST_F(TimerTest, PauseAndResumeContinueFromTheTimeReached) {
    int calls = 0;
    auto timer = Make(2.0f, true, &calls);
    timer->Resume();
    Frame(0.5f);
    timer->Pause();
    Frame(1.0f);
    EXPECT_EQ(timer->Time(), 0.5f);
    timer->Resume();
    // With a second subscription the next frame would count twice and carry the timer from 0.5 to
    // its end at 2 instead of 1.5.
    timer->Resume(); // resuming a running timer keeps one subscription: it does not run twice as fast
    Frame(1.0f);
    EXPECT_EQ(timer->Time(), 1.5f);
    EXPECT_EQ(ticker.TickEvent.Count(), 1u);
}

TEST_F(TimerTest, RestartWithADurationStartsFromTheNewDuration) {
    int calls = 0;
    auto timer = Make(1.0f, false, &calls);
    timer->Resume();
    Frame(2.0f);
    ASSERT_TRUE(timer->IsComplete());
    // Clears the complete state and subscribes again, which the timer had given up on completion.
    // As it counts down, the new duration is also the new starting time.
    timer->Restart(3.0f);
    EXPECT_FALSE(timer->IsComplete());
    EXPECT_FALSE(timer->IsPaused());
    EXPECT_EQ(timer->Duration(), 3.0f);
    EXPECT_EQ(timer->Time(), 3.0f);
    Frame(1.0f);
    EXPECT_EQ(timer->Time(), 2.0f);
}

TEST_F(TimerTest, CallbackMayRestartTheTimerWhichAdvancesFromTheNextTick) {
    int calls = 0;
    Timer timer("loop", 1.0f, true, false);
    timer.SetTicker(&ticker);
    // Set after construction because the callback refers to the timer itself.
    timer.SetCallback([&] {
        ++calls;
        timer.Restart();
    });
    timer.Resume();
    Frame(1.0f);
    EXPECT_EQ(calls, 1);
    // The callback has to come last in the completion: if the timer set its end time or its pause
    // after calling it, the restart made here would be overwritten and the time would read 1.
    EXPECT_EQ(timer.Time(), 0.0f);
    Frame(0.25f);
    EXPECT_EQ(timer.Time(), 0.25f);
}

TEST_F(TimerTest, TimerDestroyedDuringATickIsSkipped) {
    int calls = 0;
    auto first = Make(1.0f, true, &calls);
    auto second = Make(1.0f, true, &calls);
    // Both timers are in the list of handlers being raised when the first one destroys the second.
    // The raise must notice the removal and not call the dead timer.
    first->SetCallback([&] { second.reset(); });
    first->Resume();
    second->Resume();
    Frame(1.0f);
    EXPECT_EQ(second, nullptr);
    EXPECT_FALSE(ticker.TickEvent.HasHandlers());
}

TEST_F(TimerTest, StartImmediatelyUsesTheGameTicker) {
    int calls = 0;
    Timer timer("game", 1.0f, false, true, [&] { ++calls; });
    EXPECT_FALSE(timer.IsPaused());
    engine::Time::BeginFrame(1.0f);
    // The fixture's Frame would tick the wrong ticker here, so the game ticker is advanced by
    // hand.
    Timer::GameTicker().Tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, ClearingTheTickerDetachesItsTimers) {
    int calls = 0;
    auto timer = Make(1.0f, false, &calls);
    timer->Resume();
    ticker.Clear();
    Frame(5.0f);
    EXPECT_EQ(timer->Time(), 1.0f);
    // The timer lost its subscription without being paused through its own method. Resume must
    // still subscribe it again, after which the 5 second frame completes it.
    timer->Resume();
    Frame(5.0f);
    EXPECT_EQ(calls, 1);
}
