#include "app/console/Autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/console/CommandMoves.h"
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "app/console/TouchMoves.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "engine/Clock.h"
#include "engine/QuitSignals.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "persistence/IdleTime.h"
#include "progression/Bonuses.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "progression/Objective.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "rules/PlayRules.h"
#include "worldgen/World.h"

using ConsoleText::TypeForOutput;

namespace {
constexpr const char* LaunchPad = "launch pad";
constexpr float FrameSeconds = 1.0f;        // the bot's frames: one second each
constexpr int SecondsBetweenDecisions = 10; // it looks at the game every ten seconds of play
constexpr double VisitSeconds = 5.0 * 60.0; // casual: a visit
constexpr double VisitEvery = 4.0 * 3600.0; // casual: from one visit to the next while awake
constexpr int VisitsPerDay = 5;             // at 0, 4, 8, 12 and 16 hours of the waking day
constexpr double Day = 24.0 * 3600.0;
// An active game with no milestone for this long, or a casual one for this many days, is stuck. A casual
// search for an ocean deposit at four tiles a visit can take several days without a milestone.
constexpr double ActiveStuckSeconds = 12.0 * 3600.0;
constexpr double CasualStuckDays = 6.0;
constexpr int MaxChainDepth = 5;

std::string Duration(double seconds) {
    const auto total = static_cast<long long>(std::floor(seconds));
    return fmt::format("{0}h{1:02}m{2:02}s", total / 3600, (total / 60) % 60, total % 60);
}

double Held(const std::string& type) { return ResourcePool::Assets()[type].amount; }

double Gross(const std::string& type) {
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    return flow ? flow->GrossRevenues[type].amount : 0.0;
}

// Building types whose product is the resource, in table order.
std::vector<const Building::Data*> Producers(const std::string& resource) {
    std::vector<const Building::Data*> producers;
    for (const Building::Data& data : BuildingsData::BuildingTypes())
        if (!data.ResourceProcesses.empty() && data.ResourceProcesses.front().resource == resource)
            producers.push_back(&data);
    return producers;
}

bool NeedsFeature(const Building::Data& data) {
    return std::find(data.mustBuildOnFeature.begin(), data.mustBuildOnFeature.end(), "") ==
           data.mustBuildOnFeature.end();
}

// How much the tile is wanted by others: first the types that need a natural feature (a coal mine needs a
// mountain, a quarry does not), then any type at all. The bot keeps rare tiles for the types that need them.
std::pair<int, int> Demand(GridPos position) {
    int needFeature = 0, any = 0;
    for (const Building::Data& data : BuildingsData::BuildingTypes()) {
        if (!Buildings::CanBuildOn(data.Type, position)) continue;
        ++any;
        if (NeedsFeature(data)) ++needFeature;
    }
    return {needFeature, any};
}

int DistanceFromStart(GridPos position, GridPos start) {
    return std::abs(position.x - start.x) + std::abs(position.y - start.y);
}

// How many of the waiting types can each have a tile of their own among their free tiles, leaving out one tile
// (a small matching of types to tiles: a mountain given to the copper mine is not there for the gold mine).
int TypesServed(const std::vector<std::vector<GridPos>>& fits, std::optional<GridPos> without) {
    std::vector<GridPos> tiles; // every tile some type fits; holder[i] is the type holding tiles[i], or -1
    std::vector<std::vector<std::size_t>> options(fits.size());
    for (std::size_t type = 0; type < fits.size(); ++type)
        for (const GridPos& p : fits[type]) {
            if (without && p == *without) continue;
            const auto at = std::find(tiles.begin(), tiles.end(), p);
            options[type].push_back(static_cast<std::size_t>(at - tiles.begin()));
            if (at == tiles.end()) tiles.push_back(p);
        }
    std::vector<int> holder(tiles.size(), -1);
    std::vector<bool> seen;
    const std::function<bool(std::size_t)> place = [&](std::size_t type) {
        for (const std::size_t tile : options[type]) {
            if (seen[tile]) continue;
            seen[tile] = true;
            if (holder[tile] < 0 || place(static_cast<std::size_t>(holder[tile]))) {
                holder[tile] = static_cast<int>(type);
                return true;
            }
        }
        return false;
    };
    int served = 0;
    for (std::size_t type = 0; type < fits.size(); ++type) {
        seen.assign(tiles.size(), false);
        if (place(type)) ++served;
    }
    return served;
}

// The explored empty tile that fits the type and the fewest other types, nearest the start on a tie. One free
// tile is kept for every other type that needs a feature and has no building yet (a mountain for the first
// coal mine, another for the first copper mine), unless the type asking has none either; then it takes the
// tile that leaves the most of the others a tile of their own.
std::optional<GridPos> TileFor(const std::string& type, GridPos start) {
    std::vector<GridPos> free;
    for (const auto& tile : Map::Tiles())
        if (!tile->Building() && Exploration::IsExplored(tile->Position())) free.push_back(tile->Position());
    std::vector<std::vector<GridPos>> waiting; // the free tiles of each feature type without a building
    for (const Building::Data& data : BuildingsData::BuildingTypes()) {
        if (data.Type == type || !NeedsFeature(data) || Buildings::BuildingCount(data.Type) > 0) continue;
        std::vector<GridPos> fits;
        for (const GridPos& p : free)
            if (Buildings::CanBuildOn(data.Type, p)) fits.push_back(p);
        if (!fits.empty()) waiting.push_back(std::move(fits));
    }
    const bool askerHasOne = Buildings::BuildingCount(type) > 0;
    const int servedAll = TypesServed(waiting, std::nullopt);
    std::optional<GridPos> best;
    int bestServed = 0;
    std::pair<int, int> bestDemand{};
    int bestDistance = 0;
    for (const GridPos& p : free) {
        if (!Buildings::CanBuildOn(type, p)) continue;
        const bool wanted = std::any_of(waiting.begin(), waiting.end(), [&](const std::vector<GridPos>& fits) {
            return std::find(fits.begin(), fits.end(), p) != fits.end();
        });
        const int served = wanted ? TypesServed(waiting, p) : servedAll;
        if (askerHasOne && served < servedAll) continue;
        const std::pair<int, int> demand = Demand(p);
        const int distance = DistanceFromStart(p, start);
        if (!best || served > bestServed ||
            (served == bestServed && (demand < bestDemand || (demand == bestDemand && distance < bestDistance)))) {
            best = p;
            bestServed = served;
            bestDemand = demand;
            bestDistance = distance;
        }
    }
    return best;
}

// Of the costs not yet affordable, the one that takes longest to reach at the current rates.
std::optional<std::string> Bottleneck(const std::vector<Stock>& costs) {
    std::optional<std::string> worst;
    double worstTime = -1.0;
    for (const Stock& cost : costs) {
        if (ResourcePool::CanAfford(cost)) continue;
        const double rate = Gross(cost.resource);
        const double time =
            rate > 0.0 ? (cost.amount - Held(cost.resource)) / rate : std::numeric_limits<double>::infinity();
        if (time > worstTime) {
            worst = cost.resource;
            worstTime = time;
        }
    }
    return worst;
}
} // namespace

Autoplay::Autoplay(Settings settings, std::function<void(const std::string&)> print)
    : settings(std::move(settings)), print(std::move(print)) {
    const AutoplayMoves::Trace trace = [this](const std::string& action) { Trace(action); };
    if (this->settings.byTouch)
        moves = std::make_unique<TouchMoves>(trace, this->settings.shotsDir);
    else
        moves = std::make_unique<CommandMoves>(trace);
}

double Autoplay::CalendarSeconds() const {
    return (engine::Clock::UtcNow() - ConsoleSession::StartTime()).TotalSeconds();
}

void Autoplay::Milestone(const std::string& what) {
    lastMilestoneGame = ConsoleSession::GameSeconds();
    lastMilestoneCalendar = CalendarSeconds();
    print(fmt::format("milestone game {0} calendar {1} (day {2}) {3}", Duration(ConsoleSession::GameSeconds()),
                      engine::Clock::UtcNow().ToIsoString(), static_cast<int>(CalendarSeconds() / Day) + 1, what));
    if (!settings.until.empty() && TypeForOutput(what).find(settings.until) != std::string::npos)
        stopAtMilestone = true;
}

void Autoplay::Trace(const std::string& action) {
    if (settings.trace)
        print(fmt::format("act game {0} calendar {1} {2}", Duration(ConsoleSession::GameSeconds()),
                          engine::Clock::UtcNow().ToIsoString(), action));
}

bool Autoplay::Launched() const { return Buildings::BuildingCount(LaunchPad) > 0; }

// What the bot saves for next: the launch pad once it can be built, else the next research of the tree.
std::vector<Stock> Autoplay::Goal(std::string& name) const {
    if (Buildings::PrerequisitesMet(LaunchPad)) {
        name = LaunchPad;
        return BuildingsData::GetData(LaunchPad)->ResourceCost;
    }
    for (const Research& research : ResearchesData::ResearchList())
        if (!Researches::IsComplete(research.Type()) && research.Available()) {
            name = research.Type();
            return research.Cost();
        }
    name.clear();
    return {};
}

bool Autoplay::Build(const std::string& type) {
    const auto tile = TileFor(type, start);
    if (!tile || !PlayRules::WhyNotBuild(type, *tile).empty()) return false;
    const bool first = Buildings::BuildingCount(type) == 0;
    if (!moves->Build(type, *tile)) return false;
    Trace(fmt::format("build {0} {1} {2}", TypeForOutput(type), tile->x, tile->y));
    if (first) Milestone("first " + TypeForOutput(type));
    return true;
}

// More of a resource: a new producer where one fits, else an upgrade of the least upgraded one; when the
// producer's own costs are short, more of the scarcest of those first.
bool Autoplay::Increase(const std::string& resource, int depth) {
    if (depth > MaxChainDepth) return false;
    for (const Building::Data* producer : Producers(resource)) {
        if (!Buildings::PrerequisitesMet(producer->Type)) continue;
        // A throttled producer needs its components first; without any of a component, more of it is no use.
        bool starved = false;
        if (const Resource* definition = ResourcesData::GetData(resource))
            for (const Stock& component : definition->Components) {
                if (component.resource == resource) continue;
                const bool short_ = !ResourcePool::Contains(component.resource) ||
                                    (Gross(component.resource) <= 0.0 && Held(component.resource) < 1000.0);
                if (!short_) continue;
                if (Increase(component.resource, depth + 1)) return true;
                if (Held(component.resource) < 1.0 && Gross(component.resource) <= 0.0) starved = true;
            }
        if (starved) continue;
        const bool hasTile = TileFor(producer->Type, start).has_value();
        if (!hasTile && lookingFor.empty()) lookingFor = producer->Type;
        if (hasTile && ResourcePool::CanAfford(producer->ResourceCost)) return Build(producer->Type);
        if (Upgrade(producer->Type)) return true;
        if (hasTile)
            if (const auto need = Bottleneck(producer->ResourceCost); need && *need != resource)
                if (Increase(*need, depth + 1)) return true;
    }
    return false;
}

bool Autoplay::Upgrade(const std::string& type) {
    Building* lowest = nullptr;
    for (const auto& building : Buildings::All())
        if (building->Type() == type && (!lowest || building->Level() < lowest->Level())) lowest = building.get();
    if (!lowest || !PlayRules::WhyNotUpgrade(lowest->MapPosition()).empty()) return false;
    const GridPos at = lowest->MapPosition();
    if (!moves->Upgrade(at)) return false;
    const int level = Map::GetMapTile(at)->Building()->Level();
    Trace(fmt::format("upgrade {0} {1} {2} to level {3}", TypeForOutput(type), at.x, at.y, level));
    return true;
}

bool Autoplay::TryResearch() {
    std::string name;
    const auto goal = Goal(name);
    if (name.empty() || name == LaunchPad || !PlayRules::WhyNotResearch(name).empty()) return false;
    if (!moves->Research(name)) return false;
    Milestone("research " + TypeForOutput(name));
    return true;
}

bool Autoplay::TryLaunch() {
    if (!Buildings::PrerequisitesMet(LaunchPad)) return false;
    if (!Build(LaunchPad)) return false;
    return true;
}

// A construction or upgrade objective is done as soon as it can be afforded and placed: the reward is worth
// more than what the bot would otherwise build next.
bool Autoplay::TryObjectives() {
    for (int slot = 0; slot < 2; ++slot) {
        const Objective* objective = Objectives::Slot(slot);
        if (!objective || objective->IsComplete()) continue;
        const Objective::TaskModel& model = objective->Model();
        if (model.TaskType() == Objective::Task::Construction) {
            if (Buildings::PrerequisitesMet(model.Type()) && Build(model.Type())) return true;
        } else if (model.TaskType() == Objective::Task::Upgrade) {
            // The task counts the highest level of the type, so only the highest building is worth raising.
            Building* highest = nullptr;
            for (const auto& building : Buildings::All())
                if (building->Type() == model.Type() && (!highest || building->Level() > highest->Level()))
                    highest = building.get();
            if (!highest || !PlayRules::WhyNotUpgrade(highest->MapPosition()).empty()) continue;
            const GridPos at = highest->MapPosition();
            if (!moves->Upgrade(at)) continue;
            const int level = Map::GetMapTile(at)->Building()->Level();
            Trace(fmt::format("upgrade {0} {1} {2} to level {3}", TypeForOutput(model.Type()), at.x, at.y, level));
            return true;
        }
    }
    return false;
}

bool Autoplay::TryBuildSomething() {
    lookingFor.clear();
    // Anything running down goes first: food for the workers, lumber for the sawmills.
    for (const Stock& stock : ResourcePool::Assets())
        if (Gross(stock.resource) < 0.0 && Increase(stock.resource, 0)) return true;
    std::string name;
    const auto goal = Goal(name);
    if (const auto need = Bottleneck(goal)) return Increase(*need, 0);
    return false;
}

// The player sees the explored coast: tiles next to explored land come first, nearest the start first.
bool Autoplay::TryExplore() {
    const auto touchesLand = [](GridPos p) {
        for (const GridPos& q :
             {GridPos{p.x, p.y + 1, 0}, GridPos{p.x + 1, p.y, 0}, GridPos{p.x, p.y - 1, 0}, GridPos{p.x - 1, p.y, 0}})
            if (const MapTile* tile = Map::GetMapTile(q); tile && tile->Type() != "ocean" && Exploration::IsExplored(q))
                return true;
        return false;
    };
    // ... unless what the bot looks for stands on open water only (an oil rig): then it sails out in a line over
    // the open sea, the farthest tile first, which sees more new water per point than widening a ring.
    const Building::Data* wanted = lookingFor.empty() ? nullptr : BuildingsData::GetData(lookingFor);
    const bool seaward = wanted && wanted->canBuildOnType == std::vector<std::string>{"ocean"};
    std::optional<GridPos> best;
    bool bestTouches = false;
    for (const GridPos& p : Exploration::Fringe()) {
        if (!PlayRules::WhyNotExplore(p).empty()) continue;
        const bool touches = touchesLand(p) != seaward;
        if (!best || (touches && !bestTouches) ||
            (touches == bestTouches && (seaward ? DistanceFromStart(p, start) > DistanceFromStart(*best, start)
                                                : DistanceFromStart(p, start) < DistanceFromStart(*best, start)))) {
            best = p;
            bestTouches = touches;
        }
    }
    if (!best || !moves->Explore(*best)) return false;
    const MapTile* tile = Map::GetMapTile(*best);
    Trace(fmt::format("explore {0} {1} {2}{3}", best->x, best->y, TypeForOutput(tile->Type()),
                      tile->NaturalFeature() ? " " + TypeForOutput(tile->NaturalFeature()->Type()) : ""));
    return true;
}

// A tenth of the workforce explores while anything is left to explore, at least 10 and at most 200.
void Autoplay::AssignWorkers() {
    bool anyExplorable = false;
    for (const GridPos& p : Exploration::Fringe())
        if (Exploration::IsExplorable(p)) {
            anyExplorable = true;
            break;
        }
    const int total = PlayRules::WorkersSliderMaximum();
    // A tenth of the workforce explores; a quarter while a building waits for a tile to stand on.
    const int share = lookingFor.empty() ? total / 10 : total / 4;
    const int wanted = anyExplorable ? std::clamp(share, std::min(10, total), lookingFor.empty() ? 200 : 500) : 0;
    const int current = Exploration::WorkersCommitted();
    if (std::abs(wanted - current) >= 5 || (wanted == 0 && current != 0))
        if (PlayRules::WhyNotCommitWorkers(wanted).empty() && moves->CommitWorkers(wanted))
            Trace(fmt::format("workers {0}", Exploration::WorkersCommitted()));
}

// Objectives claimed, the free chest taken, chests opened and bonuses spent on what holds the bot up most.
bool Autoplay::TryItems() {
    bool acted = false;
    for (int slot = 0; slot < 2; ++slot) {
        const Objective* objective = Objectives::Slot(slot);
        if (!objective || !objective->IsComplete()) continue;
        const std::string description = objective->Description();
        if (moves->Claim(slot)) {
            Milestone("objective " + description);
            acted = true;
        }
    }
    if (FreeChest::Available() && moves->TakeFreeChest()) acted = true;
    const auto stacks = Inventory::AllItemStacks();
    for (const auto& [type, stack] : stacks) {
        const ItemData* item = ItemsData::GetData(type);
        if (!item) continue;
        if (item->ItemClass() == ItemData::Classification::Chest) {
            while (Inventory::GetCount(type) > 0 && moves->UseItem(type)) acted = true;
        } else if (item->ItemClass() == ItemData::Classification::Bonus) {
            std::string name;
            const auto need = Bottleneck(Goal(name));
            std::vector<std::string> choices;
            if (need) choices.push_back(*need);
            for (const std::string& r : Bonuses::OfferedResources()) choices.push_back(r);
            for (const std::string& resource : choices)
                if (Bonuses::CanApplyTo(resource, type) && moves->UseItem(type, resource)) {
                    acted = true;
                    break;
                }
        } else if (moves->UseItem(type)) {
            acted = true;
        }
    }
    return acted;
}

void Autoplay::RaiseIdleBudget() {
    while (!IdleTime::IdleTimeMaxed() && moves->RaiseIdleBudget()) {
        Trace(fmt::format("idle budget {0} h", IdleTime::AvailableIdleTime().TotalHours()));
    }
}

void Autoplay::Act() {
    moves->Tend();
    RaiseIdleBudget();
    for (int round = 0; round < 50; ++round) {
        if (Launched()) return;
        AssignWorkers();
        bool acted = TryItems();
        acted = TryExplore() || acted;
        acted = TryResearch() || acted;
        acted = TryLaunch() || acted;
        if (!Launched()) acted = TryObjectives() || acted;
        if (!Launched()) acted = TryBuildSomething() || acted;
        if (Launched()) Milestone("launch");
        if (!acted || stopAtMilestone) return;
    }
}

// Plays for the seconds with the app open, deciding every few seconds; false once the game is over. The
// decisions fall on the same ten-second steps of game time however long the moves themselves take (taps take
// frames), so both ways of moving look at the game at the same moments.
bool Autoplay::Play(double seconds) {
    const double start = ConsoleSession::GameSeconds();
    for (double next = start; next < start + seconds; next += SecondsBetweenDecisions) {
        Act();
        if (Launched() || stopAtMilestone) return false;
        const long frames = std::lround(next + SecondsBetweenDecisions - ConsoleSession::GameSeconds());
        if (frames > 0) ConsoleSession::Frames(static_cast<int>(frames), FrameSeconds);
    }
    return true;
}

std::string Autoplay::Stuck() const {
    std::string name;
    const auto goal = Goal(name);
    const auto need = Bottleneck(goal);
    return fmt::format("stuck: saving for {0}, short of {1} (held {2}, rate {3}/s)", TypeForOutput(name),
                       need ? TypeForOutput(*need) : std::string("nothing"),
                       need ? ConsoleText::Exact(Held(*need)) : "-", need ? ConsoleText::Exact(Gross(*need)) : "-");
}

Autoplay::Result Autoplay::Run() {
    // A continued game picks up the saved one (after a crash, say) where its schedule stood.
    const std::optional<double> intoVisit =
        settings.continueSaved ? ConsoleSession::ContinueSaved() : std::optional<double>();
    const bool continued = intoVisit.has_value();
    if (!continued) ConsoleSession::NewGame(settings.seed);
    resumeSchedule = continued;
    playedThisVisit = intoVisit.value_or(0.0);
    lastMilestoneGame = ConsoleSession::GameSeconds();
    lastMilestoneCalendar = CalendarSeconds();
    start = World::StartPosition();
    print(fmt::format("autoplay seed {0} schedule {1}{2}", settings.seed,
                      settings.schedule == Schedule::Active ? "active" : "casual",
                      continued ? " continued at " + engine::Clock::UtcNow().ToIsoString() : ""));
    Result result;
    const double maxSeconds = settings.maxDays * Day;
    while (!Launched() && !stopAtMilestone) {
        if (engine::QuitSignals::Received()) {
            result.reason = "stopped by a signal";
            break;
        }
        if (CalendarSeconds() >= maxSeconds) {
            result.reason = fmt::format("stopped: no launch within {0} days", settings.maxDays);
            break;
        }
        if (settings.schedule == Schedule::Active) {
            if (!Play(3600.0)) break;
            if (ConsoleSession::GameSeconds() - lastMilestoneGame > ActiveStuckSeconds) {
                result.reason = Stuck();
                break;
            }
        } else {
            // A continued game's first day goes on from the visit its clock stands in, for what is left of it.
            int visit = 0;
            double firstPlay = VisitSeconds;
            if (resumeSchedule) {
                // The visit began at the last resume; its place in the day is taken to the nearest visit (the
                // visits drift by the frames the bot's actions run).
                resumeSchedule = false;
                const double visitStart = std::fmod(CalendarSeconds() - playedThisVisit, Day);
                visit = std::min(static_cast<int>((visitStart + VisitEvery / 2.0) / VisitEvery), VisitsPerDay - 1);
                firstPlay = std::max(0.0, VisitSeconds - playedThisVisit);
            }
            for (; visit < VisitsPerDay && !Launched() && !stopAtMilestone && !engine::QuitSignals::Received();
                 ++visit) {
                if (firstPlay > 0.0 && !Play(firstPlay)) break;
                firstPlay = VisitSeconds;
                ConsoleSession::Away(visit + 1 < VisitsPerDay ? VisitEvery - VisitSeconds
                                                              : Day - (VisitsPerDay - 1) * VisitEvery - VisitSeconds);
            }
            if (CalendarSeconds() - lastMilestoneCalendar > CasualStuckDays * Day) {
                result.reason = Stuck();
                break;
            }
        }
    }
    result.won = Launched();
    result.stoppedAtMilestone = stopAtMilestone && !result.won;
    result.gameSeconds = ConsoleSession::GameSeconds();
    result.calendarSeconds = CalendarSeconds();
    if (result.won)
        print(fmt::format("launched after game {0} calendar {1:.2f} days", Duration(result.gameSeconds),
                          result.calendarSeconds / Day));
    else if (result.stoppedAtMilestone)
        print(fmt::format("stopped at milestone after game {0}", Duration(result.gameSeconds)));
    else
        print(result.reason + fmt::format(" after game {0} calendar {1:.2f} days", Duration(result.gameSeconds),
                                          result.calendarSeconds / Day));
    return result;
}
