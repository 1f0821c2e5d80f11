#include "app/console/ConsoleSession.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/LaunchOptions.h"
#include "core/Log.h"
#include "core/SceneController.h"
#include "core/Scenes.h"
#include "core/StateResets.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/ResourcePool.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/OnlineServices.h"
#include "engine/Platform.h"
#include "engine/QuitSignals.h"
#include "engine/RandomSource.h"
#include "engine/Redraw.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSystem.h"
#ifdef SKERRY_HAS_SDL
#include "engine/sdl/SdlBackend.h"
#endif
#include "map/Map.h"
#include "persistence/Game.h"
#include "persistence/IdleTime.h"
#include "persistence/ReturningPlayerMessage.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "ui/Notifications.h"
#include "ui/TutorialHandler.h"
#include "worldgen/World.h"

namespace {
// The loading scene waits a few frames for the online services; far more than that means start-up is stuck.
constexpr int MaxStartFrames = 600;
// The scripts' expected outputs were recorded with the services answering after 20 frames (a third of a
// second on the console's clock, which reaches the idle-time sums); the console keeps that wait.
constexpr int ServiceFrames = 20;

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Saturated at the calendar's edges (engine::TimeSpan::FromSeconds), as the clock itself is.
engine::TimeSpan ClockSpan(double seconds) { return engine::TimeSpan::FromSeconds(seconds); }

std::filesystem::path MakeTemporaryFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "skerry-console-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("cannot make a temporary data folder");
    return std::filesystem::path(buffer.data());
}
} // namespace

void ConsoleSession::Prepare(const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        std::filesystem::create_directories(*dataDir);
        Folder() = *dataDir;
        ownsFolder = false;
    } else {
        Folder() = MakeTemporaryFolder();
        ownsFolder = true;
    }
    engine::Platform::SetPersistentDataPath(Folder());
    engine::Clock::SetFixed(StartTime());
    engine::RandomSource::Seed(RandomSeed);
    Log::ResetDevLogTime();
    // Development builds draw log lines on the screen; the console has none.
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view line, bool isError) {
        if (!logShown || output == nullptr) return;
        *output << (isError ? "log error: " : "log: ") << line << "\n";
    });
    engine::Settings::Reload();
    // The game scene as the game puts it together: the session's own objects, the map's drawing and controls,
    // and the progression scripts.
    Scenes::RegisterGame();
}

void ConsoleSession::Finish() {
    if (running) Close();
    Log::SetPlatformSink({});
    if (ownsFolder) {
        std::error_code error;
        std::filesystem::remove_all(Folder(), error);
    }
}

const std::filesystem::path& ConsoleSession::DataFolder() { return Folder(); }

void ConsoleSession::RequireGame() {
    if (!running) throw std::runtime_error("no game is running (start one with: new SEED)");
    if (!SceneController::SceneInitialized()) throw std::runtime_error("the game has not reached its first frame");
}

void ConsoleSession::NewGame(std::uint32_t seed) {
    if (running) Close();
    // A new game: the old save files and every stored preference go, so the player is a first-time one.
    for (const char* name : {"UserData", "GameData"}) {
        std::error_code error;
        std::filesystem::remove(Game::PersistentFilePath(name), error);
    }
    engine::Settings::DeleteAll();
    engine::Settings::Save();
    LaunchOptions::Current() = LaunchOptions{};
    LaunchOptions::Current().seed = seed;
    gameSeconds = 0.0;
    StartApp();
}

std::optional<double> ConsoleSession::ContinueSaved() {
    if (running || !Game::SaveFileExists(Game::UserDataFileName)) return std::nullopt;
    // The clock of the process that saved is gone with it: the game goes on from its last save.
    const bool loaded = Game::TryLoadGameData();
    const Game::Data session = *Game::Session;
    Game::ClearSession();
    if (!loaded) return std::nullopt;
    engine::Clock::SetFixed(session.LastPause);
    gameSeconds = (session.TotalGameTime + session.TotalIdleTime).TotalSeconds();
    Restart();
    return (session.LastPause - session.LastResume).TotalSeconds();
}

void ConsoleSession::Restart() {
    if (running) Close();
    LaunchOptions::Current() = LaunchOptions{};
    StartApp();
}

void ConsoleSession::Close() {
    if (!running) return;
    EndApp();
    ClearProcess();
}

void ConsoleSession::StartApp() {
    engine::Settings::Reload();
    engine::OnlineServices::Configure(engine::OnlineServices::Outcome::Succeed, ServiceFrames);
    engine::SceneLoader::LoadNow(Scenes::LoadingSceneIndex);
    running = true;
    for (int frame = 0; frame < MaxStartFrames && !SceneController::SceneInitialized(); ++frame)
        Step(DefaultFrameSeconds);
    if (!SceneController::SceneInitialized())
        throw std::runtime_error("the game scene did not start within " + std::to_string(MaxStartFrames) + " frames");
}

void ConsoleSession::EndApp() {
    // As when the app is closed: a pause (which saves), the scene unloaded, the settings written.
    engine::Application::Shutdown();
    running = false;
}

// Everything a fresh process starts without: the model classes, the session flags and the engine's frame state.
void ConsoleSession::ClearProcess() { StateResets::ResetProcess(); }

void ConsoleSession::SetScreen(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    ApplyScreen();
}

void ConsoleSession::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    insets[0] = left;
    insets[1] = top;
    insets[2] = right;
    insets[3] = bottom;
    hasInsets = true;
    ApplyScreen();
}

void ConsoleSession::ApplyScreen() {
    engine::Screen::SetSize(screenWidth, screenHeight);
    if (!hasInsets) {
        engine::Screen::ClearSafeArea();
        return;
    }
    engine::Screen::SetSafeArea({insets[0], insets[3], static_cast<float>(screenWidth) - insets[0] - insets[2],
                                 static_cast<float>(screenHeight) - insets[1] - insets[3]});
}

bool ConsoleSession::Shot(const std::filesystem::path& file) {
#ifdef SKERRY_HAS_SDL
    auto renderer = engine::sdl::CreateOffscreenRenderer(screenWidth, screenHeight);
    if (!renderer) return false;
    // One frame of no time, drawn whatever changed.
    engine::headless::HeadlessLoop loop(0.0f, renderer.get());
    ApplyScreen();
    engine::Redraw::Request();
    loop.Step();
    const bool saved = renderer->SavePng(file);
    engine::Application::SetRenderer(nullptr);
    return saved;
#else
    (void)file;
    return false;
#endif
}

namespace {
// The element and every element above it at full size: no panel on the way is still growing or popping.
bool Settled(const std::string& path) {
    const engine::UiElement* element = engine::Ui::Find(path);
    if (!element || !element->Object().ActiveInHierarchy()) return false;
    for (const engine::UiElement* e = element; e; e = e->ParentElement())
        if (e->localScale.x != 1.0f || e->localScale.y != 1.0f) return false;
    return true;
}
} // namespace

void ConsoleSession::PressWhenReady(const std::string& path, int maxFrames) {
    // Waiting for the panels' animations, not for the first frame a press would get through, keeps the frames
    // spent here independent of where the panels place their buttons.
    for (int frame = 0; !Settled(path) && frame < maxFrames; ++frame) Frames(1);
    const engine::UiPressResult result = engine::Ui::Press(path);
    if (!result) throw std::runtime_error("cannot tap " + path + ": " + result.reason);
}

void ConsoleSession::TapScreen(Vec2 screen) {
    using Kind = engine::headless::ScriptedTouch::Kind;
    RunTouches({{1, 0, Kind::Down, screen}, {2, 0, Kind::Up, screen}}, 2);
}

void ConsoleSession::DragScreen(Vec2 from, Vec2 to, int steps) {
    using Kind = engine::headless::ScriptedTouch::Kind;
    constexpr int RestFrames = 3;
    steps = std::max(1, steps);
    std::vector<engine::headless::ScriptedTouch> touches{{1, 0, Kind::Down, from}};
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touches.push_back({1 + i, 0, Kind::Move, from + (to - from) * t});
    }
    const int up = steps + 2 + RestFrames;
    touches.push_back({up, 0, Kind::Up, to});
    RunTouches(touches, up);
}

void ConsoleSession::RunTouches(const std::vector<engine::headless::ScriptedTouch>& touches, int frames) {
    RequireGame();
    engine::headless::HeadlessLoop loop(DefaultFrameSeconds);
    loop.Script(touches);
    for (int frame = 0; frame < frames; ++frame) {
        engine::Clock::Advance(ClockSpan(DefaultFrameSeconds));
        ApplyScreen();
        loop.Step();
        if (SceneController::SceneInitialized()) gameSeconds += DefaultFrameSeconds;
    }
}

void ConsoleSession::Step(float frameSeconds) {
    engine::Clock::Advance(ClockSpan(frameSeconds));
    // A loop of this frame's length; it holds no state the console needs between frames (no scripted touches).
    // Nothing is drawn; the interface is laid out on the console's screen.
    engine::headless::HeadlessLoop loop(frameSeconds);
    ApplyScreen();
    loop.Step();
    if (SceneController::SceneInitialized()) gameSeconds += frameSeconds;
}

void ConsoleSession::Frames(int count, float frameSeconds) {
    RequireGame();
    // A quit signal ends the run here; the console then closes the game, which saves it.
    for (int i = 0; i < count && !engine::QuitSignals::Received(); ++i) Step(frameSeconds);
}

void ConsoleSession::Away(double seconds) {
    RequireGame();
    engine::Application::Pause();
    engine::Clock::Advance(ClockSpan(seconds));
    engine::Application::Resume();
    gameSeconds += IdleTime::LastIdleTime().TotalSeconds();
}
