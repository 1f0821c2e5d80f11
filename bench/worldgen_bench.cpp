// World generation benchmarks: one whole World::Generate(seed) over many seeds, with the cached cell streams
// (the game's) and with the literal re-seed-and-skip streams.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/Log.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

namespace {
void GenerateWorlds(benchmark::State& state, WorldGeneration::WorldGenerator::StreamMode mode) {
    Log::DoDevLog = false;
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view, bool) {});
    WorldGeneration::WorldGenerator::SetStreamMode(mode);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Map::Reset(true);
        Exploration::ClearAll();
        World::Generate(seed);
        benchmark::DoNotOptimize(World::StartPosition());
        // A new seed each time: 2654435761 walks all 2^32 seeds.
        seed = seed * 2654435761u + 1u;
    }
    WorldGeneration::WorldGenerator::SetStreamMode(WorldGeneration::WorldGenerator::StreamMode::Cached);
    Log::SetPlatformSink(nullptr);
    state.SetItemsProcessed(state.iterations());
}

void BM_WorldGenerate(benchmark::State& state) {
    GenerateWorlds(state, WorldGeneration::WorldGenerator::StreamMode::Cached);
}
void BM_WorldGenerateLiteralStreams(benchmark::State& state) {
    GenerateWorlds(state, WorldGeneration::WorldGenerator::StreamMode::Literal);
}
} // namespace

BENCHMARK(BM_WorldGenerate)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WorldGenerateLiteralStreams)->Unit(benchmark::kMillisecond)->MinTime(2.0);
