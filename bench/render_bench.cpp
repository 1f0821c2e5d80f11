// Drawing the map: one frame of the whole revealed world offscreen at phone resolution, and the start-up
// from an empty process state to the first drawn frame (art drawn, world grown, map laid out, frame drawn).
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/ArtAtlas.h"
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
        for (const auto& tile : std::vector<std::shared_ptr<MapTile>>(Map::Tiles())) Exploration::ForceExplore(tile->Position());
    Map::RenderFinalWorld();
}

void Frame(CairoRenderer& renderer, Vec2 at, float size) {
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

void RevealedMapFrame(benchmark::State& state) {
    Quiet();
    engine::Screen::SetSize(Width, Height);
    BuildWorld(7, true);
    CairoRenderer renderer(Width, Height);
    renderer.smoothDownscale = state.range(1) != 0;
    const float size = static_cast<float>(state.range(0));
    Frame(renderer, {0.0f, -1.5f}, size); // uploads the textures once
    for (auto _ : state) {
        Frame(renderer, {0.0f, -1.5f}, size);
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = renderer.DrawCalls();
    ClearWorld();
    Log::SetPlatformSink(nullptr);
}
// Orthographic size (16: the whole map, 5: the default), smooth downscaling on or off.
BENCHMARK(RevealedMapFrame)->Args({16, 1})->Args({16, 0})->Args({5, 1})->Unit(benchmark::kMillisecond);

void StartupToFirstFrame(benchmark::State& state) {
    Quiet();
    engine::Screen::SetSize(Width, Height);
    for (auto _ : state) {
        ArtAtlas::ClearAll();
        CairoRenderer renderer(Width, Height);
        renderer.smoothDownscale = false;
        BuildWorld(7, false);
        const Vec3 start = engine::TileMap::CellCenter(World::StartPosition());
        Frame(renderer, {start.x, start.y}, 5.0f);
        benchmark::ClobberMemory();
    }
    ClearWorld();
    ArtAtlas::ClearAll();
    Log::SetPlatformSink(nullptr);
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
