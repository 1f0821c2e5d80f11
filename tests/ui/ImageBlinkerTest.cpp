/*
 * Drives a blinker by hand through Advance and checks two separate switches: the enabled flag of
 * the image, which flips as intervals pass, and the active flag of its object, which pausing and
 * stopping turn off.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ImageBlinker.h"

namespace {
TEST(ImageBlinkerTest, BlinksOnlyWhileResumedAndRestsInItsOffState) {
    engine::Scene scene(0, "Test");
    auto& blinkerObject = scene.CreateObject("Blinker");
    auto& blinker = blinkerObject.AddComponent<ImageBlinker>();
    blinker.interval = 0.5f;
    auto& imageObject = scene.CreateObject("Alert");
    auto& image = imageObject.AddComponent<engine::UiImage>();
    scene.Start();

    blinker.StartBlink(&image);
    blinker.PauseBlinking();
    EXPECT_FALSE(imageObject.ActiveSelf());

    blinker.ResumeBlinking();
    EXPECT_TRUE(imageObject.ActiveSelf());
    EXPECT_TRUE(image.Enabled());
    blinker.Advance(0.4f);
    EXPECT_TRUE(image.Enabled());
    blinker.Advance(0.2f); // past the interval: off
    EXPECT_FALSE(image.Enabled());
    blinker.Advance(0.5f); // 0.6 s since the flip, of which 0.1 s carried over: on again
    EXPECT_TRUE(image.Enabled());

    blinker.PauseBlinking();
    EXPECT_FALSE(imageObject.ActiveSelf());
    // Longer than the 0.5 s interval, so a blinker that kept counting while paused would reach a
    // flip here.
    blinker.Advance(0.6f);
    EXPECT_FALSE(imageObject.ActiveSelf());

    blinker.ResumeBlinking();
    // Resumed just before, so the inactive object below is the work of StopBlink and not left over
    // from the pause.
    blinker.StopBlink(&image);
    EXPECT_FALSE(imageObject.ActiveSelf());
    EXPECT_TRUE(blinker.images.empty());
}
} // namespace
