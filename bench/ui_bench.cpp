// The interface's layout pass and drawing through the null renderer, at 300 and 3,000 elements (a full menu
// with a scroll list is a few hundred): an unchanged frame, a frame with one element moving, and a frame
// after a structure change (the tree rebuilt). Counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/headless/NullRenderer.h"

namespace {
std::size_t allocations = 0;
}

// Counting every allocation of the benchmark program (a plain increment: cheap for the other benchmarks).
// The replaced new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Rows of three elements (a panel image, a text, a button) in a clipping list, `elements` in all.
engine::Scene& BuildMenu(int elements) {
    engine::SceneLoader::Unload();
    engine::SceneLoader::ClearRegistry();
    engine::Screen::SetSize(1080, 1920);
    engine::SceneLoader::Register(0, "ui bench", [elements](engine::Scene& scene) {
        auto& menu = scene.CreateObject("Menu");
        auto& frame = menu.AddComponent<engine::UiImage>();
        frame.clipChildren = true;
        frame.color = {240, 230, 210, 255};
        for (int i = 0; i < (elements - 1) / 3; ++i) {
            auto& rowObject = scene.CreateObject("Row" + std::to_string(i), "", &menu);
            auto& row = rowObject.AddComponent<engine::UiImage>();
            row.anchorMin = {0, 1};
            row.anchorMax = {1, 1};
            row.offsetMin = {20, -130.0f * static_cast<float>(i + 1)};
            row.offsetMax = {-20, -130.0f * static_cast<float>(i) - 10};
            auto& text = scene.CreateObject("Name", "", &rowObject).AddComponent<engine::UiText>();
            text.text = "Resource " + std::to_string(i) + " with a longer name";
            text.anchorMax = {0.7f, 1};
            auto& button = scene.CreateObject("BuyButton", "", &rowObject).AddComponent<engine::UiButton>();
            button.anchorMin = {0.72f, 0.1f};
            button.anchorMax = {0.98f, 0.9f};
        }
    });
    engine::SceneLoader::LoadNow(0);
    return *engine::SceneLoader::Current();
}

void Frame(engine::Scene& scene, engine::headless::NullRenderer& renderer) {
    engine::Ui::LayOut(scene, &renderer);
    renderer.BeginFrame(engine::Color::Black());
    engine::Ui::Draw(scene, renderer);
    renderer.EndFrame();
}

void Report(benchmark::State& state, std::size_t before, int elements) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["elements"] = static_cast<double>(elements);
    state.SetComplexityN(elements);
}

void BM_UiUnchangedFrame(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    engine::Scene& scene = BuildMenu(elements);
    engine::headless::NullRenderer renderer({1080, 1920});
    for (int i = 0; i < 3; ++i) Frame(scene, renderer);
    const std::size_t before = allocations;
    for (auto _ : state) Frame(scene, renderer);
    Report(state, before, elements);
}
BENCHMARK(BM_UiUnchangedFrame)->Arg(300)->Arg(3000)->Complexity(benchmark::oN);

void BM_UiOneElementMoving(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    engine::Scene& scene = BuildMenu(elements);
    engine::headless::NullRenderer renderer({1080, 1920});
    for (int i = 0; i < 3; ++i) Frame(scene, renderer);
    auto* row = engine::Ui::Find<engine::UiImage>("Menu/Row1");
    float x = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        row->offsetMin.x = 20 + x;
        Frame(scene, renderer);
    }
    Report(state, before, elements);
}
BENCHMARK(BM_UiOneElementMoving)->Arg(300)->Arg(3000)->Complexity(benchmark::oN);

void BM_UiTreeRebuilt(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    engine::Scene& scene = BuildMenu(elements);
    engine::headless::NullRenderer renderer({1080, 1920});
    for (int i = 0; i < 3; ++i) Frame(scene, renderer);
    engine::SceneObject& row = engine::Ui::Find("Menu/Row2")->Object();
    bool on = true;
    const std::size_t before = allocations;
    for (auto _ : state) {
        on = !on;
        row.SetActive(on);
        Frame(scene, renderer);
    }
    Report(state, before, elements);
}
BENCHMARK(BM_UiTreeRebuilt)->Arg(300)->Arg(3000)->Complexity(benchmark::oN);

} // namespace
