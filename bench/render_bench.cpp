// Drawing the map: one frame of the whole revealed world offscreen at phone resolution, and the start-up
// from an empty process state to the first drawn frame (art drawn or read, world grown, map laid out, frame drawn).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/ArtAtlas.h"
#include "assets/ArtCache.h"
#include "assets/CairoRenderer.h"
#include "core/Log.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "input/MapPresentation.h"
#include "input/MobileInput.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"
#ifdef SKERRY_HAS_SDL
#include "engine/sdl/SdlBackend.h"
#endif

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

void ClearWorld() {
    engine::SceneLoader::Unload();
    PlayerInput::ClearAll();
    Corvex::MobileInput::ClearAll();
    Map::ClearAll();
    World::ClearAll();
    Exploration::ClearAll();
}

// The game scene's map part over a camera, with a freshly grown world drawn on its layers.
void BuildWorld(std::uint32_t seed, bool reveal) {
    ClearWorld();
    engine::SceneLoader::ClearRegistry();
    engine::SceneLoader::Register(0, "bench", [](engine::Scene& scene) {
        auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
        cameraObject.AddComponent<engine::Camera>().backgroundColor = {12, 52, 96, 255};
        cameraObject.transform.position = {0.0f, 0.0f, -10.0f};
        MapPresentation::AddToScene(scene);
    });
    engine::SceneLoader::LoadNow(0);
    World::Generate(seed);
    if (reveal)
        for (const auto& tile : std::vector<std::shared_ptr<MapTile>>(Map::Tiles()))
            Exploration::ForceExplore(tile->Position());
    Map::RenderFinalWorld();
}

void Frame(engine::Renderer& renderer, Vec2 at, float size) {
    engine::Camera* camera = engine::Camera::Main();
    camera->SetPosition({at.x, at.y, -10.0f});
    camera->orthographicSize = size;
    engine::SceneRenderer::Draw(engine::SceneLoader::Current(), renderer);
}

void Quiet() {
    Log::DoDevLog = false;
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view, bool) {});
}

void RevealedFrames(benchmark::State& state, engine::Renderer& renderer, float size) {
    Frame(renderer, {0.0f, -1.5f}, size); // uploads the textures once
    for (auto _ : state) {
        Frame(renderer, {0.0f, -1.5f}, size);
        benchmark::ClobberMemory();
    }
}

void RevealedMapFrame(benchmark::State& state) {
    Quiet();
    engine::Screen::SetSize(Width, Height);
    BuildWorld(7, true);
    CairoRenderer renderer(Width, Height);
    renderer.smoothDownscale = state.range(1) != 0;
    RevealedFrames(state, renderer, static_cast<float>(state.range(0)));
    state.counters["sprites"] = renderer.DrawCalls();
    // SKERRY_BENCH_PNG=FOLDER keeps the measured frames to look at.
    if (const char* folder = std::getenv("SKERRY_BENCH_PNG"))
        renderer.SavePng(std::filesystem::path(folder) / ("revealed-" + std::to_string(state.range(0)) + "-" +
                                                          std::to_string(state.range(1)) + ".png"));
    ClearWorld();
    Log::SetPlatformSink(nullptr);
}
// Orthographic size (16: the whole map, 5: the default), smooth downscaling on or off.
BENCHMARK(RevealedMapFrame)->Args({16, 1})->Args({16, 0})->Args({5, 1})->Unit(benchmark::kMillisecond);

#ifdef SKERRY_HAS_SDL
// The same frames through the renderer the game's screenshot mode uses (SDL's software renderer).
void RevealedMapFrameScreenshotRenderer(benchmark::State& state) {
    Quiet();
    engine::Screen::SetSize(Width, Height);
    BuildWorld(7, true);
    auto renderer = engine::sdl::CreateOffscreenRenderer(Width, Height);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    RevealedFrames(state, *renderer, static_cast<float>(state.range(0)));
    ClearWorld();
    Log::SetPlatformSink(nullptr);
}
BENCHMARK(RevealedMapFrameScreenshotRenderer)->Arg(16)->Arg(5)->Unit(benchmark::kMillisecond);
#endif

// From an empty process state to the first drawn frame at the start position: the world grown, the map laid out,
// its pictures drawn (0: cold, every cache cleared, the terrain fields included) or read from the art cache
// kept by an earlier start (1), and the frame drawn through the offscreen renderer (which needs every pixel).
void StartupToFirstFrame(benchmark::State& state) {
    Quiet();
    engine::Screen::SetSize(Width, Height);
    const bool kept = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skerry-bench-art-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    if (kept) {
        // An earlier start that drew and kept everything the first frame needs.
        ArtAtlas::ClearAll();
        ArtCache::Open(folder);
        CairoRenderer renderer(Width, Height);
        BuildWorld(7, false);
        const Vec3 start = engine::TileMap::CellCenter(World::StartPosition());
        Frame(renderer, {start.x, start.y}, 5.0f);
        ClearWorld();
    }
    for (auto _ : state) {
        ArtAtlas::ClearAll();
        ArtCache::Close();
        if (kept) ArtCache::Open(folder);
        CairoRenderer renderer(Width, Height);
        renderer.smoothDownscale = false;
        BuildWorld(7, false);
        const Vec3 start = engine::TileMap::CellCenter(World::StartPosition());
        Frame(renderer, {start.x, start.y}, 5.0f);
        benchmark::ClobberMemory();
    }
    ClearWorld();
    ArtAtlas::ClearAll();
    ArtCache::Close();
    std::filesystem::remove_all(folder);
    Log::SetPlatformSink(nullptr);
}
BENCHMARK(StartupToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
