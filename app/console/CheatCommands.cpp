// Cheat commands: resources, explore points, completed researches and a fully explored map, given outright.
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

using namespace ConsoleText;

namespace {
// Sets a resource from the command line by a signed amount: "give X 5" adds 5 and "give X -5"
// takes 5 away. The argument count, the running game, the resource name and the number are checked
// in turn before the pool is touched, so a refused command leaves the stock as it was.
SKERRY_CONSOLE_COMMAND("give", "give RESOURCE AMOUNT", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "give RESOURCE AMOUNT");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    if (!ResourcesData::GetDataOriginal(type)) throw std::invalid_argument("unknown resource '" + args[0] + "'");
    const double amount = ParseNumber(args[1], "AMOUNT");
    // The sign picks the call, so both pool functions are handed a positive size: -5 goes to
    // SubtractAsset as 5. Zero takes the adding branch.
    if (amount >= 0.0)
        ResourcePool::AddAsset(Stock(type, amount));
    else
        ResourcePool::SubtractAsset(Stock(type, -amount));
    // A resource held for the first time changes the network, as a chest's resources do.
    ResourcePool::Rebuild();
    // The total is read back from the pool after the rebuild, so the line shows what is really
    // held, not a sum worked out here.
    out << "gave " << args[0] << " " << Exact(amount) << " now " << Exact(ResourcePool::Assets()[type].amount) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("complete", "complete RESEARCH", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "complete RESEARCH");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    if (!ResearchesData::GetData(type)) throw std::invalid_argument("unknown research '" + args[0] + "'");
    // Refused rather than repeated, so SetResearchState runs only for a research that is still
    // open.
    if (Researches::IsComplete(type)) throw std::invalid_argument(args[0] + " is already complete");
    Researches::SetResearchState(type, true);
    out << "completed " << args[0] << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("points", "points N", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "points N");
    ConsoleSession::RequireGame();
    const int points = ParseInt<int>(args[0], "N");
    Exploration::AddExplorePoints(points, false);
    // Prints the total after the addition, not the number typed.
    out << "points now " << Exact(Exploration::ExplorePointsActual()) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("reveal", "reveal", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "reveal");
    ConsoleSession::RequireGame();
    // Positions are gathered first and explored in a second loop, so ForceExplore never runs while
    // Map::Tiles() is being walked. The count printed is of tiles hidden beforehand, 0 on a fully
    // explored map.
    std::vector<GridPos> hidden;
    for (const auto& tile : Map::Tiles())
        if (!Exploration::IsExplored(tile->Position())) hidden.push_back(tile->Position());
    for (const GridPos& position : hidden) Exploration::ForceExplore(position);
    out << "revealed " << hidden.size() << " tiles\n";
    return 0;
});
} // namespace

// Debug tools over the files and the settings store the game keeps in its data folder.
#include <fstream>

#include "engine/Settings.h"
#include "persistence/Game.h"
#include "persistence/IdleTime.h"

namespace {
// Works with or without a running game. The number is parsed and the key checked before anything
// is stored.
SKERRY_CONSOLE_COMMAND("setting", "setting KEY VALUE", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "setting KEY VALUE");
    const int value = ParseInt<int>(args[1], "VALUE");
    if (!engine::Settings::IsValidKey(args[0])) throw std::invalid_argument("'" + args[0] + "' is not a valid key");
    engine::Settings::SetInt(args[0], value);
    // Written at once because ConsoleSession::StartApp reloads the settings: a value set between
    // games has no other save before that. NewGame deletes every setting, so set values after it,
    // not before.
    engine::Settings::Save();
    out << "setting " << args[0] << " " << value << "\n";
    return 0;
});

// Cuts a save file in half, as a crash of an older, unsafe writer or a damaged disk would leave it.
SKERRY_CONSOLE_COMMAND("damage", "damage UserData|GameData",
                       [](const std::vector<std::string>& args, std::ostream& out) {
                           ExpectCount(args, 1, "damage UserData|GameData");
                           // A running game would write the file again when it closes.
                           if (ConsoleSession::Running()) throw std::invalid_argument("close the game first");
                           if (args[0] != "UserData" && args[0] != "GameData")
                               throw std::invalid_argument("usage: damage UserData|GameData");
                           const auto path = Game::PersistentFilePath(args[0]);
                           std::error_code error;
                           // The error_code form does not throw for a missing file, which lets the
                           // command answer with its own message.
                           const auto size = std::filesystem::file_size(path, error);
                           if (error) throw std::invalid_argument("there is no " + args[0] + " file yet");
                           // Keeps the first half, rounded down: 1001 bytes become 500, and a file
                           // of 0 or 1 byte ends up empty.
                           std::filesystem::resize_file(path, size / 2, error);
                           if (error) throw std::runtime_error("cannot cut " + path.string() + ": " + error.message());
                           out << "damaged " << args[0] << " " << size << " bytes to " << size / 2 << "\n";
                           return 0;
                       });

// Raises the idle budget one level with the same check and call as CommandMoves::RaiseIdleBudget,
// but throws at the maximum where that returns false.
SKERRY_CONSOLE_COMMAND("idleupgrade", "idleupgrade", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "idleupgrade");
    ConsoleSession::RequireGame();
    // The shop entry's button is not interactable at the maximum.
    if (IdleTime::IdleTimeMaxed()) throw std::invalid_argument("the idle budget is at its maximum");
    IdleTime::IncreaseLevel();
    // Both figures are read after the increase, so the first is the budget just gained.
    out << "idle budget " << Exact(IdleTime::AvailableIdleTime().TotalHours()) << " h next "
        << Exact(IdleTime::NextUpgradeIdleTime().TotalHours()) << " h\n";
    return 0;
});
} // namespace
