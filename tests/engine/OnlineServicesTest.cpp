/*
 * Checks how service start-up moves through its states and reports back to the caller. An outcome
 * and a frame count are configured, InitializeAsync begins the wait, OnFrame advances it, and the
 * callback runs when MainThread::Drain empties the queue. The state can therefore change before
 * the caller hears of it. This state is static, so the fixture resets the application around each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/OnlineServices.h"

using engine::MainThread;
using engine::OnlineServices;
using engine::ServicesState;

namespace {
class OnlineServicesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    void TearDown() override { engine::Application::Reset(); }
};
} // namespace

TEST_F(OnlineServicesTest, CompletionArrivesThroughTheMainThreadQueueOnce) {
    OnlineServices::Configure(OnlineServices::Outcome::Succeed, 3);
    int completions = 0;
    ServicesState seen = ServicesState::Uninitialized;
    EXPECT_EQ(OnlineServices::State(), ServicesState::Uninitialized);
    OnlineServices::InitializeAsync([&] {
        ++completions;
        seen = OnlineServices::State();
    });
    EXPECT_EQ(OnlineServices::State(), ServicesState::Initializing);
    OnlineServices::OnFrame();
    OnlineServices::OnFrame();
    MainThread::Drain();
    // Two of the three configured frames have passed, so the drain had nothing to deliver.
    EXPECT_EQ(completions, 0);
    OnlineServices::OnFrame();
    EXPECT_EQ(OnlineServices::State(), ServicesState::Initialized);
    EXPECT_EQ(completions, 0); // decided, but delivered only when the loop drains its queue
    EXPECT_EQ(MainThread::Pending(), 1u);
    MainThread::Drain();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(seen, ServicesState::Initialized);
    // Frames after the result must not queue the callback a second time.
    for (int i = 0; i < 5; ++i) OnlineServices::OnFrame();
    MainThread::Drain();
    EXPECT_EQ(completions, 1);
}

TEST_F(OnlineServicesTest, FailureReturnsToUninitialisedAndNeverStaysInitialising) {
    OnlineServices::Configure(OnlineServices::Outcome::Fail, 1);
    bool done = false;
    OnlineServices::InitializeAsync([&] { done = true; });
    OnlineServices::OnFrame();
    MainThread::Drain();
    // The callback runs on failure too, so a caller must read State to learn the result.
    EXPECT_TRUE(done);
    EXPECT_EQ(OnlineServices::State(), ServicesState::Uninitialized);

    OnlineServices::Configure(OnlineServices::Outcome::Never, 1);
    done = false;
    OnlineServices::InitializeAsync([&] { done = true; });
    // A hundred frames far exceed the configured delay of 1, so the outcome alone keeps it
    // waiting.
    for (int i = 0; i < 100; ++i) OnlineServices::OnFrame();
    MainThread::Drain();
    EXPECT_FALSE(done);
    EXPECT_EQ(OnlineServices::State(), ServicesState::Initializing);
}

TEST_F(OnlineServicesTest, AskingAgainWhenInitialisedCompletesOnTheNextDrain) {
    OnlineServices::Configure(OnlineServices::Outcome::Succeed, 1);
    OnlineServices::InitializeAsync({});
    OnlineServices::OnFrame();
    int completions = 0;
    OnlineServices::InitializeAsync([&] { ++completions; });
    // Even with the result already known, the callback is not run inside InitializeAsync.
    EXPECT_EQ(completions, 0);
    MainThread::Drain();
    EXPECT_EQ(completions, 1);
}
