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
SKERRY_CONSOLE_COMMAND("give", "give RESOURCE AMOUNT", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "give RESOURCE AMOUNT");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    if (!ResourcesData::GetDataOriginal(type)) throw std::invalid_argument("unknown resource '" + args[0] + "'");
    const double amount = ParseNumber(args[1], "AMOUNT");
    if (amount >= 0.0)
        ResourcePool::AddAsset(Stock(type, amount));
    else
        ResourcePool::SubtractAsset(Stock(type, -amount));
    // A resource held for the first time changes the network, as a chest's resources do.
    ResourcePool::Rebuild();
    out << "gave " << args[0] << " " << Exact(amount) << " now " << Exact(ResourcePool::Assets()[type].amount) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("complete", "complete RESEARCH", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "complete RESEARCH");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    if (!ResearchesData::GetData(type)) throw std::invalid_argument("unknown research '" + args[0] + "'");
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
    out << "points now " << Exact(Exploration::ExplorePointsActual()) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("reveal", "reveal", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "reveal");
    ConsoleSession::RequireGame();
    std::vector<GridPos> hidden;
    for (const auto& tile : Map::Tiles())
        if (!Exploration::IsExplored(tile->Position())) hidden.push_back(tile->Position());
    for (const GridPos& position : hidden) Exploration::ForceExplore(position);
    out << "revealed " << hidden.size() << " tiles\n";
    return 0;
});
} // namespace
