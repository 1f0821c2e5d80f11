// Console commands for manual harvest, the inventory, the free chest and the objectives.
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "economy/ManualHarvest.h"
#include "map/Map.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "progression/Objective.h"
#include "progression/Objectives.h"

using namespace ConsoleText;

namespace {
// The harvest button is shown only where the tile can be harvested.
SKERRY_CONSOLE_COMMAND("harvest", "harvest X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "harvest X Y");
    ConsoleSession::RequireGame();
    const GridPos position{ParseInt<int>(args[0], "X"), ParseInt<int>(args[1], "Y"), 0};
    MapTile* tile = Map::GetMapTile(position);
    if (!tile) throw std::invalid_argument(fmt::format("no map tile at {0} {1}", position.x, position.y));
    if (!ManualHarvest::CanHarvest(position))
        throw std::invalid_argument(fmt::format("tile {0} {1} cannot be harvested", position.x, position.y));
    ManualHarvest::Harvest(tile);
    out << "harvested " << position.x << " " << position.y << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("giveitem", "giveitem TYPE COUNT", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "giveitem TYPE COUNT");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    if (!ItemsData::GetData(type)) throw std::invalid_argument("unknown item '" + args[0] + "'");
    const int count = ParseInt<int>(args[1], "COUNT");
    if (count <= 0) throw std::invalid_argument("COUNT must be above 0");
    for (int i = 0; i < count; ++i) Inventory::Add(type);
    out << "gave " << args[0] << " " << count << " now " << Inventory::GetCount(type) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("inventory", "inventory", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "inventory");
    ConsoleSession::RequireGame();
    for (const auto& [type, stack] : Inventory::AllItemStacks())
        out << "item " << TypeForOutput(type) << " " << Inventory::GetCount(type) << "\n";
    out << "items " << Inventory::TotalCount() << "\n";
    return 0;
});

// The shop's free chest: one "chest2" whenever the cooldown has run out.
SKERRY_CONSOLE_COMMAND("freechest", "freechest", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "freechest");
    ConsoleSession::RequireGame();
    if (!FreeChest::Available())
        throw std::invalid_argument(fmt::format("the free chest comes back in {0} s", Exact(FreeChest::TimeLeft())));
    FreeChest::GiveChest();
    out << "free chest taken, next in " << Exact(FreeChest::TimeLeft()) << " s\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("objectives", "objectives", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "objectives");
    ConsoleSession::RequireGame();
    for (std::size_t slot = 0; slot < Objectives::Current().size(); ++slot) {
        const Objective* objective = Objectives::Current()[slot].get();
        if (!objective) {
            out << "objective " << slot << " none\n";
            continue;
        }
        out << "objective " << slot << " " << (objective->IsComplete() ? "complete" : "open") << " "
            << objective->StatusMessage() << " " << objective->Description() << "\n";
    }
    out << "objectives next model " << Objectives::ObjectiveIndex() << "\n";
    return 0;
});
} // namespace
