// Console commands that show the model as it stands: assets, flows, tile, buildings, researches, exploration.
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

using namespace ConsoleText;

namespace {
// As with the loading status, a value outside the named ones reads "Unknown" instead of stopping
// the command.
const char* PoiName(POI poi) {
    switch (poi) {
    case POI::None: return "None";
    case POI::ResourceDepletion: return "ResourceDepletion";
    case POI::ModifierExpiration: return "ModifierExpiration";
    case POI::BuildingComplete: return "BuildingComplete";
    }
    return "Unknown";
}

// As the tech tree shows it: the first state that holds.
const char* ResearchState(const Research& research) {
    // The order matters because the states may overlap: a finished research could also still count
    // as discovered, and asking that first would hide that it is complete.
    if (Researches::IsComplete(research.Type())) return "complete";
    if (research.Available()) return "available";
    if (research.Discovered()) return "discovered";
    return "undiscovered";
}

SKERRY_CONSOLE_COMMAND("assets", "assets", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "assets");
    ConsoleSession::RequireGame();
    // Amounts are printed so that they read back as the same double, which lets two runs be
    // compared exactly. The price is long digits: 0.1 shows as 0.10000000000000001.
    for (const Stock& stock : ResourcePool::Assets())
        out << "asset " << TypeForOutput(stock.resource) << " " << Exact(stock.amount) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("flows", "flows", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "flows");
    ConsoleSession::RequireGame();
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    // Having no flow is an ordinary answer and not an error: the command prints "flows none",
    // leaves out the poi line and still returns 0.
    if (!flow) {
        out << "flows none\n";
        return 0;
    }
    // The gross list decides which resources are shown and in what order; revenues and expenses
    // are looked up by the same resource. The three numbers on a line are revenue, expense and
    // gross, and a resource absent from the gross list gets no line.
    for (const Stock& gross : flow->GrossRevenues)
        out << "flow " << TypeForOutput(gross.resource) << " " << Exact(flow->Revenues[gross.resource].amount) << " "
            << Exact(flow->Expenses[gross.resource].amount) << " " << Exact(gross.amount) << "\n";
    // A pair: the kind of event first, then its time. It is printed even when the kind is None, so
    // the output ends with a poi line whenever there is a flow.
    out << "poi " << PoiName(flow->TimeToPointOfInterest.first) << " " << Exact(flow->TimeToPointOfInterest.second)
        << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("tile", "tile X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "tile X Y");
    ConsoleSession::RequireGame();
    const GridPos position{ParseInt<int>(args[0], "X"), ParseInt<int>(args[1], "Y"), 0};
    const MapTile* tile = Map::GetMapTile(position);
    // Everything below reads through this pointer, so a position outside the map ends here.
    if (!tile) throw std::invalid_argument(fmt::format("no map tile at {0} {1}", position.x, position.y));
    // The line is built in pieces. Terrain, elevation and feature are there for every tile, with
    // "none" where there is no natural feature, so these words keep their places.
    out << "tile " << position.x << " " << position.y << " terrain " << TypeForOutput(tile->Type()) << " elevation "
        << tile->Elevation() << " feature "
        << (tile->NaturalFeature() ? TypeForOutput(tile->NaturalFeature()->Type()) : std::string("none"));
    // One of three words is added. Explored is asked first, and whether the tile can be explored
    // matters only when it is not; a tile that is neither reads "fogged".
    if (Exploration::IsExplored(position))
        out << " explored";
    else
        out << (Exploration::IsExplorable(position) ? " explorable" : " fogged");
    // Added only where a building stands, so an empty tile's line simply ends after the
    // exploration word.
    if (const Building* building = tile->Building())
        out << " building " << TypeForOutput(building->Type()) << " level " << building->Level();
    out << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("buildings", "buildings", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "buildings");
    ConsoleSession::RequireGame();
    for (const auto& building : Buildings::All())
        out << "building " << TypeForOutput(building->Type()) << " " << building->MapPosition().x << " "
            << building->MapPosition().y << " level " << building->Level() << "\n";
    // The closing count is printed even with no buildings, so "buildings 0" can be told from a
    // command that printed nothing.
    out << "buildings " << Buildings::All().size() << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("researches", "researches", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "researches");
    ConsoleSession::RequireGame();
    // One line for each research in the list, whatever its state. The costs follow as pairs of
    // resource and amount, so the line grows with their number and ends after the state when there
    // are none.
    for (const Research& research : ResearchesData::ResearchList()) {
        out << "research " << TypeForOutput(research.Type()) << " " << ResearchState(research);
        for (const Stock& cost : research.Cost())
            out << " " << TypeForOutput(cost.resource) << " " << Exact(cost.amount);
        out << "\n";
    }
    return 0;
});

SKERRY_CONSOLE_COMMAND("exploration", "exploration", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "exploration");
    ConsoleSession::RequireGame();
    // The exact points keep their fraction, while the available ones are printed as Exploration
    // gives them, so the two lines need not agree digit for digit.
    out << "points " << Exact(Exploration::ExplorePointsActual()) << "\n";
    out << "available " << Exploration::ExplorePointsAvailable() << "\n";
    out << "cap " << Exploration::ExplorePointsCap() << "\n";
    out << "workers " << Exploration::WorkersCommitted() << "\n";
    out << "rate " << Exact(Exploration::ExplorePointsPerHour()) << " per hour\n";
    // Fringe and explored are given as counts; "tile" tells the state of a single cell.
    out << "fringe " << Exploration::Fringe().size() << "\n";
    out << "explored " << Exploration::ExploredCount() << "\n";
    return 0;
});
} // namespace
