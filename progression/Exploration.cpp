#include "progression/Exploration.h"

#include <cmath>
#include <deque>

#include "map/Map.h"
#include "map/MapUtility.h"
#include "persistence/Game.h"
#include "persistence/Serializer.h"
#include "persistence/VectorSerializer.h"
#include "progression/ExplorationDelayData.h"
#include "progression/Researches.h"

using Corvex::Serialization::Serializer;
using Corvex::Serialization::Vectors::VectorSerializer;

namespace {
bool VersionAtLeast(const std::array<std::int32_t, 3>& v, std::int32_t major, std::int32_t minor,
                    std::int32_t patch) {
    if (v[0] != major) return v[0] > major;
    if (v[1] != minor) return v[1] > minor;
    return v[2] >= patch;
}
} // namespace

double Exploration::RateFor(std::int32_t workers) {
    const double w = workers;
    return explorePointsPerSecondPerWorker * w + 1.0 - std::pow(w / curveSharpness + 1.0, 1.0 - curveScale);
}

void Exploration::SetWorkersCommitted(std::int32_t workers) {
    workersCommitted = workers;
    explorePointsPerSecond = RateFor(workers);
}

std::int32_t Exploration::ExplorePoints() {
    // Saturates like a float-to-int conversion would rather than overflowing.
    const double points = std::floor(explorePointsActual);
    if (points >= 2147483647.0) return INT32_MAX;
    if (points <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(points);
}

std::int32_t Exploration::ExplorePointsAvailable() {
    return ExplorePoints() - static_cast<std::int32_t>(ExploringTiles.size());
}

void Exploration::Update(float seconds) {
    if (workersCommitted != 0 && !IsCapped()) {
        const double gain = explorePointsPerSecond * seconds;
        if (gain > explorePointsCap - explorePointsActual)
            explorePointsActual = explorePointsCap;
        else
            explorePointsActual += gain;
    }
    ProgressTime(seconds);
}

void Exploration::ProgressTime(float seconds) {
    for (const auto& [position, remaining] : ExploringTiles) {
        if (remaining - seconds <= 0.0f) {
            explorePointsActual -= 1.0;
            ForceExplore(position);
            toRemove.push_back(position);
        } else {
            toModify.push_back(position);
        }
    }
    // The dictionary is changed only after the walk (a handler may start another exploration meanwhile).
    for (const GridPos& position : toRemove)
        ExploringTiles.erase(position);
    for (const GridPos& position : toModify) {
        auto it = ExploringTiles.find(position);
        if (it != ExploringTiles.end()) it->second -= seconds;
    }
    toRemove.clear();
    toModify.clear();
}

bool Exploration::Explore(GridPos mapPosition) {
    if (ExplorePointsAvailable() <= 0 || ExploringTiles.count(mapPosition) != 0) return false;
    explorePointsActual -= 1.0;
    ForceExplore(mapPosition);
    return true;
}

void Exploration::StartExplore(GridPos position) {
    if (ExploringTiles.count(position) != 0) return;
    const float delay = ExplorationDelayData::GetDelay(0);
    if (delay <= 0.0f) {
        StartExploreEvent.Raise(ExploreEventArgs{position, true});
        explorePointsActual -= 1.0;
        ForceExplore(position);
        return;
    }
    ExploringTiles.emplace(position, delay);
    StartExploreEvent.Raise(ExploreEventArgs{position, false});
}

void Exploration::Unexplore(GridPos mapPosition) {
    if (exploredTiles.erase(mapPosition) == 0) return;
    Map::SetExplore(mapPosition, false);
    if (Map::SceneInitialized() && ExploreEvent.HasHandlers())
        ExploreEvent.Raise(ExploreEventArgs{mapPosition, false});
}

void Exploration::AddExplorePoints(std::int32_t addition, bool cap) {
    if (addition == 0 || (cap && IsCapped())) return;
    explorePointsActual += addition;
    if (explorePointsActual < 0.0)
        explorePointsActual = 0.0;
    else if (cap && explorePointsActual >= explorePointsCap)
        explorePointsActual = explorePointsCap;
}

void Exploration::ForceExplore(GridPos mapPosition) {
    if (UnexploredDistances.empty()) UpdateUnexploredTiles();
    if (!exploredTiles.insert(mapPosition).second) return;
    fringeTiles.erase(mapPosition);
    UpdateFringeTiles(mapPosition);
    Map::SetExplore(mapPosition, true);
    if (Map::SceneInitialized() && ExploreEvent.HasHandlers())
        ExploreEvent.Raise(ExploreEventArgs{mapPosition, true});
}

bool Exploration::IsExplored(GridPos mapPosition) {
    if (Map::GetMapTile(mapPosition) != nullptr) return exploredTiles.count(mapPosition) != 0;
    return defaultExploreState;
}

bool Exploration::IsExplorable(GridPos position) {
    if (fringeTiles.count(position) == 0) return false;
    if (!Researches::IsComplete("scouting")) return false;
    return IsFringeOuterTile(position, !Researches::IsComplete("sailing"));
}

bool Exploration::IsFringeOuterTile(GridPos position, bool requireLand) {
    if (IsExplored(position)) return false;
    for (MapTile* tile : MapUtility::GetMapTilesAdjacent(position)) {
        if (tile == nullptr || !IsExplored(tile->Position())) continue;
        if (!requireLand || tile->Type() != "ocean") return true;
    }
    return false;
}

bool Exploration::IsFringeInnerTile(GridPos position) {
    if (!IsExplored(position)) return false;
    for (MapTile* tile : MapUtility::GetMapTilesAdjacent(position))
        if (tile != nullptr && !IsExplored(tile->Position())) return true;
    return false;
}

void Exploration::UpdateFringeTiles() {
    UnexploredDistances.clear();
    fringeTiles.clear();
    for (const GridPos& position : exploredTiles)
        UpdateFringeTiles(position);
    UpdateUnexploredTiles();
}

void Exploration::UpdateFringeTiles(GridPos position) {
    if (exploredTiles.count(position) == 0) return;
    for (const GridPos& next : MapUtility::GetPositionsAdjacent(position))
        if (exploredTiles.count(next) == 0 && Map::WithinBounds(next)) fringeTiles.insert(next);
    UpdateUnexploredTiles(position);
}

void Exploration::UpdateUnexploredTiles() {
    std::deque<GridPos> queue;
    std::set<GridPos> visited = fringeTiles;
    for (const GridPos& position : fringeTiles) {
        UnexploredDistances[position] = 1;
        queue.push_back(position);
    }
    while (!queue.empty()) {
        const GridPos p = queue.front();
        queue.pop_front();
        const std::int32_t d = UnexploredDistances[p];
        for (const GridPos& q : MapUtility::GetPositionsAdjacent(p)) {
            if (IsExplored(q) || !Map::WithinBounds(q)) continue;
            auto it = UnexploredDistances.find(q);
            if (it == UnexploredDistances.end()) {
                UnexploredDistances[q] = d + 1;
                if (visited.insert(q).second) queue.push_back(q);
            } else if (d + 1 < it->second) {
                it->second = d + 1;
                visited.insert(q);
                queue.push_back(q);
            }
        }
    }
}

void Exploration::UpdateUnexploredTiles(GridPos exploredTile) {
    if (!IsExplored(exploredTile)) return;
    UnexploredDistances.erase(exploredTile);
    std::deque<GridPos> queue;
    std::set<GridPos> visited;
    for (const GridPos& q : MapUtility::GetPositionsAdjacent(exploredTile)) {
        if (IsExplored(q) || !Map::WithinBounds(q)) continue;
        auto it = UnexploredDistances.find(q);
        if (it == UnexploredDistances.end()) continue;
        it->second = 1;
        visited.insert(q);
        queue.push_back(q);
    }
    while (!queue.empty()) {
        const GridPos p = queue.front();
        queue.pop_front();
        const std::int32_t d = UnexploredDistances[p];
        for (const GridPos& q : MapUtility::GetPositionsAdjacent(p)) {
            if (IsExplored(q) || !Map::WithinBounds(q)) continue;
            auto it = UnexploredDistances.find(q);
            if (it == UnexploredDistances.end() || it->second <= d + 1) continue;
            it->second = d + 1;
            if (visited.insert(q).second) queue.push_back(q);
        }
    }
}

void Exploration::ClearAll() {
    exploredTiles.clear();
    ExploringTiles.clear();
    fringeTiles.clear();
    UnexploredDistances.clear();
    toRemove.clear();
    toModify.clear();
    workersCommitted = 0;
    explorePointsPerSecond = 0.0;
    explorePointsActual = 0.0;
    explorePointsCap = 2;
    ExploreEvent.Clear();
}

void Exploration::Save(std::ostream& stream) {
    auto lock = Serializer::Lock();
    Serializer::SerializeCollection(stream, exploredTiles, VectorSerializer::Write{});
    Serializer::Serialize(stream, workersCommitted);
    Serializer::Serialize(stream, explorePointsActual);
    Serializer::Serialize(stream, explorePointsCap);
    Serializer::SerializeDictionary(stream, ExploringTiles, VectorSerializer::Write{}, Serializer::Write{});
}

void Exploration::Load(std::istream& stream) {
    Load(stream, {Game::SavedVersion[0], Game::SavedVersion[1], Game::SavedVersion[2]});
}

void Exploration::Load(std::istream& stream, const std::array<std::int32_t, 3>& savedVersion) {
    auto lock = Serializer::Lock();
    // Everything is read before anything changes, so a damaged record leaves the state as it was.
    auto tiles =
        Serializer::DeserializeToHashSet<std::set<GridPos>>(stream, &VectorSerializer::DeserializeToV3Int);
    const std::int32_t workers = Serializer::DeserializeToInt(stream);
    const double actual = Serializer::DeserializeToDouble(stream);
    const bool hasCap = VersionAtLeast(savedVersion, 0, 6, 1); // later than 0.6.0
    const std::int32_t cap = hasCap ? Serializer::DeserializeToInt(stream) : explorePointsCap;
    std::optional<std::map<GridPos, float>> exploring;
    const bool hasExploring = VersionAtLeast(savedVersion, 0, 7, 5);
    if (hasExploring)
        exploring = Serializer::DeserializeToDict(stream, &VectorSerializer::DeserializeToV3Int,
                                                  &Serializer::DeserializeToFloat);

    for (const GridPos& position : exploredTiles)
        Map::SetExplore(position, false);
    exploredTiles = tiles ? std::move(*tiles) : std::set<GridPos>{};
    UpdateFringeTiles();
    for (const GridPos& position : exploredTiles)
        Map::SetExplore(position, true);
    SetWorkersCommitted(workers);
    explorePointsActual = actual;
    explorePointsCap = cap;
    if (hasExploring) ExploringTiles = exploring ? std::move(*exploring) : std::map<GridPos, float>{};
}
