// libFuzzer target: arbitrary bytes as the user-data file, loaded over a small island.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSession.h"
#include "persistence/Game.h"
#include "tests/persistence/SaveWorld.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSession::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveWorld::SmallIsland(12);
    Game::LoadUserDataBytes(std::string(reinterpret_cast<const char*>(data), size));
    // Whatever was installed must be writable again, as the next pause does.
    std::ostringstream out;
    Game::WriteFileHeader(out, "UserData");
    SaveWorld::ClearModel();
    return 0;
}
