// One frame of the whole revealed world at full zoom-out offscreen at phone resolution: with the map's look layers
// (shallows, coasts, clouds) shown and hidden (the map as it was drawn before it had them), through the cairo
// renderer and SDL's software renderer (the one screenshots use), drawn whole every frame as before the world was
// kept as a layer, from the kept layer, and redrawn into the kept layer because the view moved.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
#ifdef SKERRY_HAS_SDL
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#endif

namespace {

// A renderer passed through as it is, except that it keeps no layers (every frame drawn whole, as before).
class WithoutKeptLayers : public engine::Renderer {
public:
    explicit WithoutKeptLayers(engine::Renderer& to) : to(to) {}
    Vec2 OutputSize() const override { return to.OutputSize(); }
    void BeginFrame(engine::Color clear) override { to.BeginFrame(clear); }
    void DrawTexture(engine::TextureId texture, const engine::Rect& source, const engine::Rect& destination,
                     float angle, engine::Color tint, bool flipX) override {
        to.DrawTexture(texture, source, destination, angle, tint, flipX);
    }
    void FillRect(const engine::Rect& destination, engine::Color color) override { to.FillRect(destination, color); }
    void DrawText(std::string_view text, Vec2 anchor, float pixelSize, engine::Color color, engine::TextAlign align,
                  bool bold) override {
        to.DrawText(text, anchor, pixelSize, color, align, bold);
    }
    Vec2 MeasureText(std::string_view text, float pixelSize, bool bold) override {
        return to.MeasureText(text, pixelSize, bold);
    }
    void SetClip(const engine::Rect* clip) override { to.SetClip(clip); }
    void EndFrame() override { to.EndFrame(); }
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override {
        return to.ReadPixels(rgba, width, height);
    }
    bool SavePng(const std::filesystem::path& file) override { return to.SavePng(file); }

private:
    engine::Renderer& to;
};

void ClearWorld() {
    engine::SceneLoader::Unload();
    PlayerInput::ClearAll();
    Corvex::MobileInput::ClearAll();
    Map::ClearAll();
    World::ClearAll();
    Exploration::ClearAll();
}

constexpr int Width = 1080, Height = 1920;

void BuildRevealedWorld(bool lookLayers) {
    Log::DoDevLog = false;
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view, bool) {});
    engine::Screen::SetSize(Width, Height);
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
    for (GridLevelController* level : MapController::Main()->gridLevels)
        for (engine::TileMap* layer : {level->Shore, level->Coast, level->Fog}) layer->Object().SetActive(lookLayers);
}

std::unique_ptr<engine::Renderer> MakeRenderer(int kind) {
#ifdef SKERRY_HAS_SDL
    if (kind == 1) return engine::sdl::CreateOffscreenRenderer(Width, Height);
#endif
    if (kind == 1) return nullptr;
    return std::make_unique<CairoRenderer>(Width, Height);
}

// Arguments: renderer (0 cairo, 1 SDL software), look layers (0 hidden, 1 shown), and how the frame is drawn
// (0 whole, no kept layer; 1 the world unchanged since the kept layer was drawn; 2 the view moved a little
// since the last frame, so the kept layer is drawn again; 3 as 0 and, through SDL, every picture scaled as it is
// drawn: the map as it was drawn before the kept layer and the shrunk copies).
void WholeRevealedMapFrame(benchmark::State& state) {
    BuildRevealedWorld(state.range(1) != 0);
    std::unique_ptr<engine::Renderer> made = MakeRenderer(static_cast<int>(state.range(0)));
    if (!made) {
        state.SkipWithError("no offscreen renderer");
        ClearWorld();
        return;
    }
    WithoutKeptLayers whole(*made);
    const int mode = static_cast<int>(state.range(2));
    engine::Renderer& renderer = mode == 0 || mode == 3 ? static_cast<engine::Renderer&>(whole) : *made;
#ifdef SKERRY_HAS_SDL
    if (auto* sdl = dynamic_cast<engine::sdl::SdlRenderer*>(made.get())) sdl->shrunkCopies = mode != 3;
#endif
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneRenderer::Draw(engine::SceneLoader::Current(), renderer); // uploads the textures once
    bool nudged = false;
    for (auto _ : state) {
        if (mode == 2) {
            nudged = !nudged;
            camera->SetPosition({nudged ? 0.001f : 0.0f, -1.5f, -10.0f});
        }
        engine::SceneRenderer::Draw(engine::SceneLoader::Current(), renderer);
        benchmark::ClobberMemory();
    }
    // SKERRY_BENCH_PNG=FOLDER keeps the last frame of each to look at.
    if (const char* folder = std::getenv("SKERRY_BENCH_PNG"))
        renderer.SavePng(std::filesystem::path(folder) /
                         ("whole-map-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)) + "-" +
                          std::to_string(state.range(2)) + ".png"));
    ClearWorld();
    Log::SetPlatformSink(nullptr);
}
BENCHMARK(WholeRevealedMapFrame)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"sdl", "looklayers", "kept"})
    ->Unit(benchmark::kMillisecond);

} // namespace
