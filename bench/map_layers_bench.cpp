// The cost of the map's look layers (shallows, coasts, clouds): one frame of the whole revealed world at full
// zoom-out offscreen at phone resolution, with those layers shown and with them hidden (the map as it was
// drawn before it had them). The ratio of the two is what the layers cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/CairoRenderer.h"
#include "core/Log.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "input/MapPresentation.h"
#include "input/MobileInput.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapController.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

namespace {

void ClearWorld() {
    engine::SceneLoader::Unload();
    PlayerInput::ClearAll();
    Corvex::MobileInput::ClearAll();
    Map::ClearAll();
    World::ClearAll();
    Exploration::ClearAll();
}

void RevealedMapFrameLookLayers(benchmark::State& state) {
    Log::DoDevLog = false;
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view, bool) {});
    constexpr int width = 1080, height = 1920;
    engine::Screen::SetSize(width, height);
    ClearWorld();
    engine::SceneLoader::ClearRegistry();
    engine::SceneLoader::Register(0, "bench", [](engine::Scene& scene) {
        auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
        cameraObject.AddComponent<engine::Camera>().backgroundColor = {12, 52, 96, 255};
        cameraObject.transform.position = {0.0f, -1.5f, -10.0f};
        MapPresentation::AddToScene(scene);
    });
    engine::SceneLoader::LoadNow(0);
    World::Generate(7);
    for (const auto& tile : std::vector<std::shared_ptr<MapTile>>(Map::Tiles()))
        Exploration::ForceExplore(tile->Position());
    Map::RenderFinalWorld();
    engine::Camera::Main()->orthographicSize = 16.0f;
    const bool shown = state.range(0) != 0;
    for (GridLevelController* level : MapController::Main()->gridLevels)
        for (engine::TileMap* layer : {level->Shore, level->Coast, level->Fog}) layer->Object().SetActive(shown);
    CairoRenderer renderer(width, height);
    engine::SceneRenderer::Draw(engine::SceneLoader::Current(), renderer); // uploads the textures once
    for (auto _ : state) {
        engine::SceneRenderer::Draw(engine::SceneLoader::Current(), renderer);
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = renderer.DrawCalls();
    ClearWorld();
    Log::SetPlatformSink(nullptr);
}
// 0: the look layers hidden, 1: shown.
BENCHMARK(RevealedMapFrameLookLayers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
