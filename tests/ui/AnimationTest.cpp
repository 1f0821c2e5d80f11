// Interface animation: tweens on a ticker, the key-frame animator's triggers and events, and the particle
// system's stopped callback.
#include "UiFixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Ticker.h"
#include "engine/ParticleSystem.h"
#include "engine/RandomSource.h"
#include "ui/UiTween.h"

TEST_F(UiFixture, TweensMoveScaleSizeAndFadeOnTheirTicker) {
    auto& e = scene->CreateObject("Badge").AddComponent<engine::UiImage>();
    e.SetBox({0.5f, 0.5f}, {100, 100});
    Corvex::Ticker ticker;
    auto scale = UiTween::Scale(e, 1.0f, 2.0f, 0.5f, &ticker);
    auto fade = UiTween::Alpha(e, 1.0f, 0.0f, 0.5f, &ticker, AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto move = UiTween::Move(e, {0, 0}, {100, -50}, 0.5f, &ticker);
    auto size = UiTween::Size(e, {100, 100}, {300, 50}, 0.5f, &ticker);
    for (auto* a : {scale.get(), fade.get(), move.get(), size.get()}) a->Restart();
    // Only its own ticker moves it: frames of the loop alone change nothing.
    loop->Run(5);
    EXPECT_EQ(e.localScale, (Vec2{1, 1}));
    for (int i = 0; i < 60; ++i) {
        loop->Run(1);
        ticker.Tick();
    }
    EXPECT_EQ(e.localScale, (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(e.alpha, 0.0f);
    EXPECT_EQ(e.AnchoredPosition(), (Vec2{100, -50}));
    EXPECT_EQ(e.SizeDelta(), (Vec2{300, 50}));
    // Once the object is gone the animator's updates go nowhere.
    auto again = UiTween::Scale(e, 2.0f, 3.0f, 0.1f, &ticker);
    again->Restart();
    e.Object().Destroy();
    loop->Run(1);
    for (int i = 0; i < 10; ++i) ticker.Tick();
}

TEST_F(UiFixture, KeyFrameAnimatorFollowsTriggersAndCallsItsEventsOnce) {
    const engine::TextureId closed = 7, open = 8; // identifiers only: the test draws nothing
    auto& object = scene->CreateObject("Chest");
    auto& image = object.AddComponent<engine::UiImage>();
    auto& animator = object.AddComponent<engine::UiAnimator>();
    using A = engine::UiAnimator;
    const auto key = [](float time, std::optional<engine::TextureId> texture, std::optional<Vec2> scale) {
        A::Key k;
        k.time = time;
        k.texture = texture;
        k.scale = scale;
        return k;
    };
    const auto state = [](std::string name, float length, bool loop, std::vector<A::Key> keys,
                          std::vector<A::KeyEvent> events, std::string next) {
        A::State st;
        st.name = std::move(name);
        st.length = length;
        st.loop = loop;
        st.keys = std::move(keys);
        st.events = std::move(events);
        st.next = std::move(next);
        return st;
    };
    const A::State idle = state("Idle", 1.0f, true, {key(0.0f, closed, Vec2{1, 1})}, {}, "");
    const A::State opening =
        state("Open", 0.5f, false, {key(0.0f, {}, Vec2{1, 1}), key(0.25f, open, {}), key(0.5f, {}, Vec2{2, 2})},
              {{0.4f, "Opened"}}, "Done");
    const A::State done = state("Done", 1.0f, true, {key(0.0f, open, Vec2{2, 2})}, {{0.0f, "Rest"}}, "");
    animator.states = {idle, opening, done};
    animator.transitions = {{"Idle", "Open", "Open"}};
    std::vector<std::string> events;
    animator.KeyFrame.Add(&events, [&](const std::string& name) { events.push_back(name); });
    loop->Run(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(image.texture, closed);
    EXPECT_FALSE(animator.SetTrigger("Close")); // no such transition

    EXPECT_TRUE(animator.SetTrigger("Open"));
    loop->Run(15); // a quarter second in
    EXPECT_EQ(image.texture, open);
    EXPECT_NEAR(image.localScale.x, 1.5f, 0.02f);
    EXPECT_TRUE(events.empty());
    loop->Run(60);
    EXPECT_EQ(animator.CurrentState(), "Done");
    EXPECT_EQ(image.localScale, (Vec2{2, 2}));
    // "Opened" once; the looping rest state calls "Rest" on entering and once per round.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Opened");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Opened"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Rest"), 1); // 0.75 s into a 1 s round
    EXPECT_FALSE(animator.SetTrigger("Open"));                      // only from Idle
}

TEST_F(UiFixture, ParticleSystemReportsStoppedOnceAfterItsLastParticle) {
    auto& smoke = scene->CreateObject("Smoke").AddComponent<engine::ParticleSystem>();
    smoke.looping = false;
    smoke.duration = 0.5f;
    smoke.emissionRate = 20;
    smoke.lifetimeMin = smoke.lifetimeMax = 1.0f;
    int stopped = 0;
    bool emptyWhenStopped = false;
    smoke.Stopped.Add(&stopped, [&] {
        ++stopped;
        emptyWhenStopped = smoke.Particles().empty() && !smoke.IsEmitting();
    });
    loop->Run(40); // emitting stops at 0.5 s; particles still alive
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_FALSE(smoke.Particles().empty());
    EXPECT_EQ(stopped, 0);
    loop->Run(60); // the last one, born at 0.5 s, dies at 1.5 s
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(emptyWhenStopped);
    loop->Run(30);
    EXPECT_EQ(stopped, 1);

    // A looping system stops only when told, and then once its particles are gone; Clear reports nothing.
    smoke.looping = true;
    smoke.Play();
    loop->Run(200);
    EXPECT_EQ(stopped, 1);
    smoke.Stop();
    loop->Run(70);
    EXPECT_EQ(stopped, 2);
    smoke.Play();
    loop->Run(10);
    smoke.Clear();
    loop->Run(70);
    EXPECT_EQ(stopped, 2);
}
