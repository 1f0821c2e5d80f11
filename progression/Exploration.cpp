#include "progression/Exploration.h"

#include <deque>

#include "map/Map.h"
#include "map/MapUtility.h"

void Exploration::Update(float) {}

void Exploration::ForceExplore(GridPos mapPosition) {
    if (UnexploredDistances.empty()) UpdateUnexploredTiles();
    if (!exploredTiles.insert(mapPosition).second) return;
    fringeTiles.erase(mapPosition);
    UpdateFringeTiles(mapPosition);
    Map::SetExplore(mapPosition, true);
    if (Map::SceneInitialized() && ExploreEvent.HasHandlers()) ExploreEvent.Raise(ExploreEventArgs{mapPosition, true});
}

bool Exploration::IsExplored(GridPos mapPosition) {
    if (Map::GetMapTile(mapPosition) != nullptr) return exploredTiles.count(mapPosition) != 0;
    return defaultExploreState;
}

bool Exploration::IsExplorable(GridPos position) {
    if (fringeTiles.count(position) == 0) return false;
    if (!IsResearchComplete("scouting")) return false;
    return IsFringeOuterTile(position, !IsResearchComplete("sailing"));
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
    for (const GridPos& position : exploredTiles) UpdateFringeTiles(position);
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
    explorePointsActual = 0.0;
    explorePointsCap = 2;
    ExploreEvent.Clear();
}
