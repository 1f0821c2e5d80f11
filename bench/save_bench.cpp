// Save-file benchmarks: writing and reading the user data of a large late-game world.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/Log.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "persistence/AtomicFileWriter.h"
#include "persistence/Game.h"
#include "persistence/UserDataSections.h"
#include "progression/ItemData.h"
#include "progression/ItemsData.h"
#include "tests/persistence/SaveWorld.h"

namespace {

// Seed 20261223 regenerated, then played far: buildings of every fitting type on up to 400 tiles with levels 1
// to 7, 60 timed and perpetual bonuses, every tile explored, stacks of every item type.
class LateGame {
public:
    LateGame() {
        folder = std::filesystem::temp_directory_path() / ("skerry-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 12, 23, 5, 0, 0));
        Log::DoDevLog = false;
        Log::DoUILog = false;
        Log::SetPlatformSink([](std::string_view, bool) {});
        SaveWorld::Regenerate(20261223);
        SaveWorld::Populate({.buildings = 400, .explored = 2601, .modifiers = 60});
        int count = 1;
        for (const ItemData& item : ItemsData::ItemTypes()) Inventory::Add(ItemStack(item.Type(), count++));
        Game::Session = std::make_unique<Game::Data>();
        Game::SaveAll();
        bytes = AtomicFileWriter::ReadAll(Game::PersistentFilePath("UserData"));
    }
    ~LateGame() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    std::string bytes;
};

LateGame& World() {
    static LateGame world;
    return world;
}

// The whole pause: both files built in memory, written, flushed to disk and renamed into place.
void BM_SaveAllToDisk(benchmark::State& state) {
    LateGame& world = World();
    for (auto _ : state) Game::SaveAll();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world.bytes.size()));
    state.counters["buildings"] = static_cast<double>(Buildings::All().size());
    state.counters["bytes"] = static_cast<double>(world.bytes.size());
}
BENCHMARK(BM_SaveAllToDisk)->Unit(benchmark::kMillisecond);

// The serialization alone: the header and the ten sections into memory.
void BM_WriteUserDataInMemory(benchmark::State& state) {
    LateGame& world = World();
    for (auto _ : state) {
        std::ostringstream out;
        Game::WriteFileHeader(out, "UserData");
        for (const UserDataSection& section : UserDataSections()) section.Save(out);
        benchmark::DoNotOptimize(out.view().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world.bytes.size()));
}
BENCHMARK(BM_WriteUserDataInMemory)->Unit(benchmark::kMillisecond);

// Reading the user data and installing every section (over the world as it stands, as a reload would).
void BM_LoadUserData(benchmark::State& state) {
    LateGame& world = World();
    for (auto _ : state) {
        if (!Game::TryLoadUserData()) state.SkipWithError("the late-game save did not load");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * world.bytes.size()));
}
BENCHMARK(BM_LoadUserData)->Unit(benchmark::kMillisecond);

void BM_LoadGameData(benchmark::State& state) {
    World();
    for (auto _ : state) benchmark::DoNotOptimize(Game::TryLoadGameData());
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

} // namespace
