// Console command "world SEED": generates the world of a seed on an empty map and dumps it.
#include <charconv>
#include <cstdint>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"
#include "worldgen/WorldDump.h"

namespace {
SKERRY_CONSOLE_COMMAND("world", "world SEED", [](const std::vector<std::string>& args, std::ostream& out) {
    std::uint32_t seed = 0;
    const std::string& text = args.empty() ? std::string() : args[0];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (args.size() != 1 || error != std::errc() || end != text.data() + text.size()) {
        out << "error: usage: world SEED (SEED a whole number from 0 to 4294967295)\n";
        return 1;
    }
    // The dump grows the world on the map the game plays on.
    if (ConsoleSession::Running()) {
        out << "error: world SEED draws on the game's map: close the game first\n";
        return 1;
    }
    out << WorldDump::Generate(seed);
    // A game started next finds the empty map of a fresh process.
    Map::ClearAll();
    Exploration::ClearAll();
    World::ClearAll();
    return 0;
});
} // namespace
