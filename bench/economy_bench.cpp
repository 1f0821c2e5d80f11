// Economy benchmarks: building a network evaluation, one frame's advance, long idle advances.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignerData.h"
#include "economy/BuildingsData.h"
#include "economy/ResourceModifiers.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

namespace {
const Stock& Product(const std::string& buildingType) {
    return BuildingsData::GetData(buildingType)->ResourceProcesses.front();
}

// A mid-game island on the shipped tables: every building type with a product stands, several
// chains consume faster than they produce, and three timed bonuses run.
void MidGame(bool withDepletions) {
    ResourceModifiers::log = false;
    ResourcesData::LoadFromFile(DesignerData::File("resources.json"));
    BuildingsData::LoadFromFile(DesignerData::File("buildings.json"));
    ResourcePool::ClearAll();
    const std::vector<std::pair<std::string, int>> standing{
        {"farm", 3},        {"city", 2},       {"lumber camp", 1},    {"sawmill", 4},
        {"quarry", 1},      {"cement", 4},     {"concrete plant", 2}, {"coal mine", 1},
        {"ironworks", 1},   {"steelworks", 4}, {"oil rig", 1},        {"plastics factory", 4},
        {"copper mine", 1}, {"gold", 1},       {"chip factory", 3}};
    const double scale = withDepletions ? 1.0 : 1e9;
    for (const Resource& r : ResourcesData::ResourceListOriginal()) ResourcePool::AddAsset(Stock(r.Type, 1000 * scale));
    // lumber −2/s from 1000 (500 s), stone −1.2/s from 1500, iron −0.3/s from 600, oil −0.4/s from 1000
    ResourcePool::Assets().Set("stone", Stock("stone", 1500 * scale));
    ResourcePool::Assets().Set("iron", Stock("iron", 600 * scale));
    for (const auto& [type, count] : standing)
        for (int i = 0; i < count; ++i) ResourcePool::AddRevenue(Product(type));
    const std::vector<std::pair<std::string, float>> bonuses{{"food", 300.0f}, {"planks", 900.0f}, {"steel", 1700.0f}};
    for (const auto& [type, seconds] : bonuses) {
        auto mod = std::make_shared<ResourceModifier>();
        mod->name = "bench bonus";
        mod->revenueBonus = 0.5f;
        mod->efficiencyBonus = 0.0f;
        // Without depletions the bonuses outlast the run too, so a frame crosses no point of interest.
        mod->remainingTime = withDepletions ? seconds : 1e9f;
        ResourcePool::AddBonus(type, mod);
    }
    ResourcePool::Rebuild();
}

void BM_BuildNetworkValues(benchmark::State& state) {
    MidGame(true);
    for (auto _ : state) {
        ResourceNetworkValues values;
        benchmark::DoNotOptimize(values.GrossRevenues.Count());
    }
    ResourcePool::ClearAll();
}
BENCHMARK(BM_BuildNetworkValues);

void BM_FrameProgressTime(benchmark::State& state) {
    MidGame(false);
    const auto built = ResourceNetworkValues::EvaluationsBuilt;
    for (auto _ : state) ResourcePool::ProgressTime(1.0 / 60.0);
    state.counters["evaluations"] = static_cast<double>(ResourceNetworkValues::EvaluationsBuilt - built);
    ResourcePool::ClearAll();
}
BENCHMARK(BM_FrameProgressTime);

// The same points of interest (all within the first hour) whatever the length of the advance:
// the cost follows the points crossed, not the seconds.
void BM_IdleAdvance(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0)) * 3600.0;
    std::uint64_t evaluations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MidGame(true);
        const auto built = ResourceNetworkValues::EvaluationsBuilt;
        state.ResumeTiming();
        ResourcePool::ProgressTime(seconds);
        state.PauseTiming();
        evaluations = ResourceNetworkValues::EvaluationsBuilt - built;
        state.ResumeTiming();
    }
    state.counters["evaluations"] = static_cast<double>(evaluations);
    state.counters["per_evaluation_us"] =
        benchmark::Counter(static_cast<double>(evaluations) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ResourcePool::ClearAll();
}
BENCHMARK(BM_IdleAdvance)->Arg(1)->Arg(8)->Arg(80)->Unit(benchmark::kMicrosecond);
} // namespace
