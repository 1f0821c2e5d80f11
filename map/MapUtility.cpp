#include "map/MapUtility.h"

#include "map/Map.h"

std::array<GridPos, 4> MapUtility::GetPositionsAdjacent(GridPos p) {
    return {GridPos{p.x, p.y + 1, p.z}, GridPos{p.x + 1, p.y, p.z}, GridPos{p.x, p.y - 1, p.z},
            GridPos{p.x - 1, p.y, p.z}};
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
