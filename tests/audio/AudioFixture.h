// A game-like scene with only the audio object (tag "AudioController"), a fresh settings store, the
// mixer reset, and frames that tick the session's tickers so timers and fades run.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "audio/AudioController.h"
#include "audio/AudioMusic.h"
#include "audio/AudioRandom.h"
#include "audio/AudioScene.h"
#include "core/SceneController.h"
#include "engine/Application.h"
#include "engine/AudioMixer.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessLoop.h"

// Drives the static session tickers from inside the scene, one tick of each per frame. Without an
// object carrying it, timers and fades would stand still however many frames a test runs.
class SessionTickers : public engine::Component {
public:
    void LateUpdate() override {
        SceneController::Tick1().Tick();
        SceneController::UITick1().Tick();
    }
};

// SetUp only registers the scene; a test stores the settings it needs and then calls Load itself,
// so the audio components are created with those settings in place.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("skerry-audio-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        engine::Settings::Reload();
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::AudioMixer::Reset();
        // This static outlives a scene, so it is set back by hand; below 0 means that no ambient
        // track has played yet.
        AudioMusic::previousMusicIndex = -1;
        AudioRandom::Seed(7);
        engine::SceneLoader::Register(0, "Audio", [](engine::Scene& scene) {
            scene.CreateObject("Tickers").AddComponent<SessionTickers>();
            AudioScene::Build(scene);
        });
    }
    // The tickers are static too: clearing them keeps callbacks of this scene out of the next
    // test.
    void TearDown() override {
        engine::SceneLoader::Unload();
        engine::SceneLoader::ClearRegistry();
        engine::Application::Reset();
        engine::AudioMixer::Reset();
        SceneController::Tick1().Clear();
        SceneController::UITick1().Clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Load() { engine::SceneLoader::LoadNow(0); }
    // Frames of 1/60 s: components' calls, then the tickers.
    void Frames(int count) { loop.Run(count); }
    // Rounds to whole frames, so 1.5 s is 90 frames and a product just under a whole number loses
    // none.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    static AudioController& Controller() { return *AudioController::Instance(); }
    // An unknown name fails the test but lets it go on, since a function returning a value cannot
    // use ASSERT.
    static float Parameter(const char* name) {
        float value = 0.0f;
        EXPECT_TRUE(engine::AudioMixer::GetFloat(name, value)) << name;
        return value;
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }

    std::filesystem::path folder;
    engine::headless::HeadlessLoop loop{1.0f / 60.0f};
};
