// Exploration benchmarks on a generated world: the start block that world generation explores, a run of tiles
// explored outward from it (the incremental distance updates), and one full rebuild of the fringe and
// distances.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <set>
#include <vector>

#include "core/Log.h"
#include "map/Map.h"
#include "map/MapUtility.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

namespace {
constexpr std::uint32_t Seed = 1;
constexpr std::size_t RunLength = 200;

void GenerateQuietly() {
    Log::DoDevLog = false;
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view, bool) {});
    Map::Reset(true);
    Exploration::ClearAll();
    World::Generate(Seed);
    Log::SetPlatformSink(nullptr);
}

std::vector<GridPos> StartBlock() {
    const GridPos s = World::StartPosition();
    std::vector<GridPos> block;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) block.push_back(GridPos{s.x + dx, s.y + dy, 0});
    return block;
}

// Tiles in the order a player growing the explored area ring by ring would take them: breadth first from the
// start block over the square.
std::vector<GridPos> OutwardRun() {
    std::vector<GridPos> run;
    std::set<GridPos> seen;
    std::vector<GridPos> frontier = StartBlock();
    seen.insert(frontier.begin(), frontier.end());
    for (std::size_t i = 0; i < frontier.size() && run.size() < RunLength; ++i)
        for (const GridPos& next : MapUtility::GetPositionsAdjacent(frontier[i]))
            if (Map::WithinBounds(next) && seen.insert(next).second) {
                frontier.push_back(next);
                run.push_back(next);
            }
    run.resize(std::min(run.size(), RunLength));
    return run;
}

void ExploreAll(const std::vector<GridPos>& positions) {
    for (const GridPos& p : positions) Exploration::ForceExplore(p);
}

void BM_ExploreStartBlock(benchmark::State& state) {
    GenerateQuietly();
    const auto block = StartBlock();
    for (auto _ : state) {
        Exploration::ClearAll();
        ExploreAll(block);
        benchmark::DoNotOptimize(Exploration::UnexploredDistances.empty());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}

void BM_ExploreOutwardRun(benchmark::State& state) {
    GenerateQuietly();
    const auto block = StartBlock();
    const auto run = OutwardRun();
    for (auto _ : state) {
        state.PauseTiming();
        Exploration::ClearAll();
        ExploreAll(block);
        state.ResumeTiming();
        ExploreAll(run);
        benchmark::DoNotOptimize(Exploration::UnexploredDistances.empty());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(run.size()));
}

void BM_RebuildFringeAndDistances(benchmark::State& state) {
    GenerateQuietly();
    ExploreAll(OutwardRun());
    for (auto _ : state) {
        Exploration::UpdateFringeTiles();
        benchmark::DoNotOptimize(Exploration::UnexploredDistances.empty());
    }
}
} // namespace

BENCHMARK(BM_ExploreStartBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExploreOutwardRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildFringeAndDistances)->Unit(benchmark::kMicrosecond);
