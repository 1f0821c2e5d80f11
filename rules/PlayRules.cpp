/*
 * Gives the player's actions as pairs: a WhyNot function that returns the reason an action is
 * refused, or an empty string when it is allowed, and a function that carries it out. Callers ask
 * first and act only on an empty answer, since most actions do not check again; Upgrade and Remove
 * would dereference a null building. State lives in the map, resource pool, exploration and
 * research classes, and nothing is kept here. The checks run in a fixed order, so the first
 * obstacle is the one reported.
 */
#include "rules/PlayRules.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"

namespace PlayRules {

namespace {
// Type names as the game shows them.
const std::string& TypeForOutput(const std::string& type) { return type; }

// 17 significant digits: the amount read back bit for bit.
std::string Exact(double value) { return fmt::format("{:.17g}", value); }

std::string At(GridPos p) { return fmt::format("{0} {1}", p.x, p.y); }

std::string Joined(const std::vector<std::string>& types) {
    std::string text;
    for (const auto& type : types) text += (text.empty() ? "" : ", ") + TypeForOutput(type);
    return text;
}

// Keeps the given order and drops completed researches, so messages name only what is still
// missing.
std::vector<std::string> Incomplete(const std::vector<std::string>& researches) {
    std::vector<std::string> missing;
    for (const auto& r : researches)
        if (!Researches::IsComplete(r)) missing.push_back(r);
    return missing;
}

Building* BuildingAt(GridPos position) { return Map::GetBuilding(position); }
} // namespace

// Lists the costs that cannot be paid, each tested on its own, and returns an empty text when all
// can. A cost of 50 workers with 20 held gives "workers 50 (have 20)"; a resource with no entry in
// the pool reads "have none". The cost is printed exactly, so 0.1 appears as 0.10000000000000001.
std::string Shortfall(const std::vector<Stock>& costs) {
    std::string text;
    for (const Stock& cost : costs) {
        if (ResourcePool::CanAfford(cost)) continue;
        const Stock* held = ResourcePool::Assets().Find(cost.resource);
        text += fmt::format("{0}{1} {2} (have {3})", text.empty() ? "" : ", ", TypeForOutput(cost.resource),
                            Exact(cost.amount), held ? std::to_string(held->CountLong()) : std::string("none"));
    }
    return text;
}

// The construct panel is offered on an explored tile without a building, for the types whose terrain and
// feature fit; its button works once the prerequisites are complete and the cost is affordable.
std::string WhyNotBuild(const std::string& type, GridPos position) {
    const Building::Data* data = BuildingsData::GetData(type);
    if (!data) return fmt::format("unknown building type '{0}'", TypeForOutput(type));
    // The null checks on data and tile come first because the later tests and messages read
    // through both pointers.
    const MapTile* tile = Map::GetMapTile(position);
    if (!tile) return fmt::format("no map tile at {0}", At(position));
    if (!Exploration::IsExplored(position)) return fmt::format("tile {0} is not explored", At(position));
    if (const Building* current = tile->Building())
        return fmt::format("tile {0} already has a {1}", At(position), TypeForOutput(current->Type()));
    if (!Buildings::CanBuildOn(type, position)) {
        // The feature is named because it can decide the answer along with the terrain; without
        // one the message ends at the tile type.
        const std::string feature =
            tile->NaturalFeature() ? " with " + TypeForOutput(tile->NaturalFeature()->Type()) : "";
        return fmt::format("a {0} cannot stand on {1}{2}", TypeForOutput(type), TypeForOutput(tile->Type()), feature);
    }
    if (!Buildings::PrerequisitesMet(type))
        return fmt::format("{0} needs research {1}", TypeForOutput(type), Joined(Incomplete(data->prerequisites)));
    if (!ResourcePool::CanAfford(data->ResourceCost))
        return fmt::format("not enough for {0}: {1}", TypeForOutput(type), Shortfall(data->ResourceCost));
    return "";
}

// The tile is empty (checked above): nothing is replaced.
void Build(const std::string& type, GridPos position) { Buildings::ConstructNew(type, position, false); }

// Tells a building type that can never be upgraded, with no upgrades or a first percentage of zero
// or less, from one that is only waiting for research or resources.
std::string WhyNotUpgrade(GridPos position) {
    const Building* building = BuildingAt(position);
    if (!building) return fmt::format("no building at {0}", At(position));
    const Building::Data* data = building->Properties();
    if (!data || !data->HasUpgrades || data->FirstUpgradePercent <= 0.0f)
        return fmt::format("a {0} has no upgrades", TypeForOutput(building->Type()));
    if (!Researches::IsComplete("upgrades")) return "upgrading needs research upgrades";
    if (!ResourcePool::CanAfford(building->NextUpgradeCosts()))
        return fmt::format("not enough for the upgrade: {0}", Shortfall(building->NextUpgradeCosts()));
    return "";
}

// Needs a building at the position, as WhyNotUpgrade establishes, and returns the level after the
// upgrade.
int Upgrade(GridPos position) {
    Building* building = BuildingAt(position);
    building->Upgrade();
    return building->Level();
}

std::string WhyNotRemove(GridPos position) {
    if (!BuildingAt(position)) return fmt::format("no building at {0}", At(position));
    return "";
}

std::string Remove(GridPos position) {
    Building* building = BuildingAt(position);
    // Copied before Deconstruct, after which the building must not be read.
    const std::string type = building->Type();
    Buildings::Deconstruct(building);
    return type;
}

// The unexplored face offers the explore button on an explorable tile while an explore point is available.
std::string WhyNotExplore(GridPos position) {
    if (!Map::GetMapTile(position)) return fmt::format("no map tile at {0}", At(position));
    if (Exploration::IsExplored(position)) return fmt::format("tile {0} is already explored", At(position));
    // IsExplorable gives only yes or no, so the cause is worked out by elimination: scouting not
    // researched, then a tile outside the fringe, and what remains is put down to water.
    if (!Exploration::IsExplorable(position)) {
        if (!Researches::IsComplete("scouting")) return "exploring needs research scouting";
        if (!Exploration::Fringe().count(position))
            return fmt::format("tile {0} is not next to the explored area", At(position));
        return fmt::format("tile {0} cannot be explored (reaching it over water needs research sailing)", At(position));
    }
    if (Exploration::ExplorePointsAvailable() <= 0) return "no explore point available";
    return "";
}

void Explore(GridPos position) { Exploration::Explore(position); }

// Free and exploring workers together: 12 free and 5 exploring give a range of 0 to 17.
int WorkersSliderMaximum() { return ResourcePool::Assets()["workers"].Count() + Exploration::WorkersCommitted(); }

std::string WhyNotCommitWorkers(int workers) {
    if (workers < 0) return "the number of workers must not be negative";
    const int maximum = WorkersSliderMaximum();
    if (workers > maximum) return fmt::format("only {0} workers can explore", maximum);
    return "";
}

// What the exploration slider's position sets: the exploring workers, and the free workers as the rest of the
// slider's range.
void CommitWorkers(int workers) {
    // Read before the commitment changes, because the maximum itself includes the committed
    // workers.
    const std::int64_t maximum = WorkersSliderMaximum();
    Exploration::SetWorkersCommitted(workers);
    // Compares the old total with the new one and corrects the free workers by the difference.
    // From 12 free and 5 exploring, committing 8 with the pool untouched gives 17 - (8 + 12) = -3,
    // so 3 are taken and 9 stay free; committing 2 gives 3, so 3 are returned and 15 are free. The
    // committed number is read back instead of reusing the argument, so the total holds even if
    // the setter stored another value.
    const std::int64_t diff = maximum - (std::int64_t{Exploration::WorkersCommitted()} +
                                         std::int64_t{ResourcePool::Assets()["workers"].Count()});
    if (diff > 0) ResourcePool::AddAsset(Stock("workers", static_cast<double>(diff)));
    if (diff < 0) ResourcePool::SubtractAsset(Stock("workers", static_cast<double>(-diff)));
}

std::string WhyNotResearch(const std::string& type) {
    const ::Research* research = ResearchesData::GetData(type);
    if (!research) return fmt::format("unknown research '{0}'", TypeForOutput(type));
    if (Researches::IsComplete(type)) return fmt::format("{0} is already complete", TypeForOutput(type));
    // Available is asked before the cost, so a locked research reports its missing prerequisites
    // even when it is also too expensive.
    if (!research->Available())
        return fmt::format("{0} needs research {1}", TypeForOutput(type),
                           Joined(Incomplete(research->Prerequisites())));
    if (!ResourcePool::CanAfford(research->Cost()))
        return fmt::format("not enough for {0}: {1}", TypeForOutput(type), Shortfall(research->Cost()));
    return "";
}

// The research menu's purchase: the cost paid (the network evaluated again when a paid resource was
// draining), the research completed.
void Research(const std::string& type) {
    const ::Research* research = ResearchesData::GetData(type);
    // Unlike the other actions this one repeats some checks: an unknown or completed research
    // costs nothing, and an unaffordable one is only logged. Prerequisites are not tested here, so
    // WhyNotResearch has to be asked for those.
    if (!research || Researches::IsComplete(type)) return;
    if (!ResourcePool::CanAfford(research->Cost())) {
        Log::Print("(menu_ResearchController) Not enough resources!");
        return;
    }
    ResourcePool::SubtractAsset(research->Cost());
    // The flow may be null, in which case no rebuild is asked for.
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    bool reevaluate = false;
    for (const Stock& cost : research->Cost())
        if (flow && flow->GrossRevenues[cost.resource].amount < 0.0) reevaluate = true;
    // Done once after the loop, however many of the paid resources have negative gross revenue,
    // and after the payment so that the rebuild sees the reduced pool.
    if (reevaluate) ResourcePool::Rebuild();
    Researches::SetResearchState(research->Type(), true);
    Log::Print("(menu_ResearchController) Research complete!");
}

} // namespace PlayRules
