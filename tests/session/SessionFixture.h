// A fresh process for the session: temporary persistent folder, fixed clock, both scenes registered,
// the log captured; `Restart` ends the process (pause, save) and starts the next one on the same folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/LaunchOptions.h"
#include "core/Log.h"
#include "core/SceneController.h"
#include "core/Scenes.h"
#include "core/StateResets.h"
#include "economy/Buildings.h"
#include "economy/ResourcePool.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/OnlineServices.h"
#include "engine/Platform.h"
#include "engine/RandomSource.h"
#include "engine/SceneLoader.h"
#include "engine/Settings.h"
#include "engine/headless/HeadlessLoop.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "persistence/Game.h"
#include "persistence/IdleTime.h"
#include "persistence/ReturningPlayerMessage.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Researches.h"
#include "ui/Notifications.h"
#include "ui/TutorialHandler.h"
#include "worldgen/World.h"

class SessionFixture : public ::testing::Test {
protected:
    static constexpr int ServiceFrames = 3;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("skerry-session-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 12, 20, 15, 7, 5));
        engine::RandomSource::Seed(1234);
        Log::SetPlatformSink([this](std::string_view line, bool) { lines.emplace_back(line); });
        Log::ResetDevLogTime();
        LaunchOptions::Current() = LaunchOptions{};
        StartProcess();
    }

    void TearDown() override {
        EndProcess(false);
        Log::SetPlatformSink({});
        engine::Clock::UseSystem();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // What a new process starts with: no scene, every process-wide state fresh, the settings read again.
    void StartProcess() {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        PlayerInput::ClearAll();
        StateResets::ResetProcess();
        engine::OnlineServices::Configure(engine::OnlineServices::Outcome::Succeed, ServiceFrames);
        if (wholeGame) {
            // Most tests play as a player who has seen the tutorial, so that no message covers the game.
            if (tutorialSeen)
                for (const char* key : TutorialHandler::Keys) engine::Settings::SetInt(key, 1);
            Scenes::ClearGameSceneParts();
            Scenes::RegisterGame();
            for (const Scenes::Part& part : moreParts) Scenes::AddToGameScene(part);
        } else {
            Scenes::RegisterAll();
        }
        loop = std::make_unique<engine::headless::HeadlessLoop>(1.0f / 60.0f);
        engine::SceneLoader::LoadNow(Scenes::LoadingSceneIndex);
    }

    // Quitting: a pause (which saves), then the scene goes.
    void EndProcess(bool shutdown = true) {
        // The input states point into the scene: they are left while it still exists.
        PlayerInput::ClearAll();
        if (shutdown) engine::Application::Shutdown();
        loop.reset();
        engine::Application::Reset();
        SceneController::ClearProcessState();
    }

    void Restart(engine::TimeSpan away) {
        EndProcess();
        engine::Clock::Advance(away);
        lines.clear();
        StartProcess();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop->Step();
            engine::Clock::Advance(engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 60));
        }
    }

    // Up to the first frame of the game scene.
    void RunIntoGame() { Frames(ServiceFrames + 2); }

    int CountLines(std::string_view text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Position of the first line containing the text, -1 when none.
    int IndexOf(std::string_view text) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    int CurrentSceneIndex() const {
        const auto* scene = engine::SceneLoader::Current();
        return scene ? scene->Index() : -1;
    }
    bool SaveFileExists(const char* name) const {
        return std::filesystem::exists(folder / (std::string(name) + ".savb"));
    }

    // The game scene with every area's parts (the progression scripts, the map), as skerry runs it.
    bool wholeGame = false;
    // With the whole game: the tutorial counts as seen (no welcome sequence, no first-menu messages).
    bool tutorialSeen = true;
    // A test's own objects of the game scene, made after every area's parts.
    std::vector<Scenes::Part> moreParts;
    std::filesystem::path folder;
    std::vector<std::string> lines;
    std::unique_ptr<engine::headless::HeadlessLoop> loop;
};
