#include "map/MapUtility.h"

#include "map/Map.h"

namespace {
// Positions come from save files too, so they may lie anywhere in the int range: step with wrap-around
// instead of overflowing. A wrapped neighbour is far outside the map and simply has no tile.
int Step(int value, int delta) { return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(delta)); }
} // namespace

std::array<GridPos, 4> MapUtility::GetPositionsAdjacent(GridPos p) {
    return {GridPos{p.x, Step(p.y, 1), p.z}, GridPos{Step(p.x, 1), p.y, p.z}, GridPos{p.x, Step(p.y, -1), p.z},
            GridPos{Step(p.x, -1), p.y, p.z}};
}

std::array<MapTile*, 4> MapUtility::GetMapTilesAdjacent(GridPos position) {
    std::array<MapTile*, 4> tiles{};
    const auto positions = GetPositionsAdjacent(position);
    for (std::size_t i = 0; i < positions.size(); ++i) tiles[i] = Map::GetMapTile(positions[i]);
    return tiles;
}

std::array<MapTile*, 4> MapUtility::GetMapTilesAdjacent(const MapTile& tile) {
    return GetMapTilesAdjacent(tile.Position());
}
