// One frame of the real game scene (a new world of seed 1, the start-up view at the default zoom) through the
// no-op renderer: the drawing alone, and a whole headless frame with and without drawing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/LaunchOptions.h"
#include "core/Log.h"
#include "core/SceneController.h"
#include "core/Scenes.h"
#include "engine/Application.h"
#include "engine/Platform.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Settings.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/NullRenderer.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// A first-time player's game scene in a scratch data folder, run until its first frame has passed.
class GameSceneFixture {
public:
    GameSceneFixture() {
        Log::DoDevLog = false;
        Log::DoUILog = false;
        Log::SetPlatformSink([](std::string_view, bool) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "skerry-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        folder = ::mkdtemp(buffer.data()) ? buffer.data() : "/tmp";
        engine::Platform::SetPersistentDataPath(folder);
        engine::Settings::Reload();
        engine::Settings::SetInt("FirstTimePlayer", 1);
        LaunchOptions::Current() = LaunchOptions{};
        LaunchOptions::Current().seed = 1;
        Scenes::RegisterGame();
        engine::headless::HeadlessLoop loop(FrameSeconds, &renderer);
        engine::SceneLoader::LoadNow(Scenes::LoadingSceneIndex);
        for (int frame = 0; frame < 600 && !SceneController::SceneInitialized(); ++frame) loop.Step();
        loop.Run(30);
    }
    ~GameSceneFixture() {
        engine::Application::Shutdown();
        engine::Application::SetRenderer(nullptr);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        Log::SetPlatformSink(nullptr);
    }

    engine::headless::NullRenderer renderer{{1080, 1920}};
    std::filesystem::path folder;
};

// Made once: the benchmark library calls each function several times, and the game scene is process-wide.
GameSceneFixture& Game() {
    static GameSceneFixture game;
    return game;
}

void DrawGameFrame(benchmark::State& state) {
    GameSceneFixture& game = Game();
    for (auto _ : state) {
        engine::SceneRenderer::Draw(engine::SceneLoader::Current(), game.renderer);
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = game.renderer.quads;
}
BENCHMARK(DrawGameFrame)->Unit(benchmark::kMicrosecond);

// A whole frame of the headless loop: through a renderer someone reads (0), or with no renderer at all (1).
void HeadlessGameFrame(benchmark::State& state) {
    GameSceneFixture& game = Game();
    engine::headless::HeadlessLoop loop(FrameSeconds, state.range(0) ? nullptr : &game.renderer);
    for (auto _ : state) loop.Step();
}
BENCHMARK(HeadlessGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
