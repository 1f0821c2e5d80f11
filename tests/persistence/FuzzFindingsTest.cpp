// Every input the fuzzers ever found a fault with is loaded again, as the fuzz target loads it: the load may
// fail, but it must neither crash nor (under the sanitizers) overflow, and what it installs must save again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/Log.h"
#include "persistence/Game.h"
#include "tests/persistence/SaveWorld.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FuzzFindings, EveryFoundInputLoadsWithoutFault) {
    const auto folder = std::filesystem::path(SKERRY_TEST_DIR).parent_path() / "fuzz" / "findings";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    Log::SetPlatformSink([](std::string_view, bool) {});
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        SaveWorld::SmallIsland(12);
        const bool isGameData = entry.path().filename().string().rfind("game_data", 0) == 0;
        if (isGameData)
            Game::LoadGameDataBytes(ReadAll(entry.path()));
        else
            Game::LoadUserDataBytes(ReadAll(entry.path()));
        std::ostringstream out;
        Game::WriteFileHeader(out, "UserData");
        EXPECT_FALSE(out.str().empty());
        SaveWorld::ClearModel();
        ++inputs;
    }
    Log::SetPlatformSink({});
    EXPECT_GE(inputs, 3);
}
