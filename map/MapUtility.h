// Neighbour positions and tiles of a map position.
#pragma once
#include <array>

#include "core/GridPos.h"

class MapTile;

class MapUtility {
public:
    // The four edge neighbours in the order (x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y); z is kept.
    static std::array<GridPos, 4> GetPositionsAdjacent(GridPos position);
    // Map::GetMapTile of the same four positions; entries may be none.
    static std::array<MapTile*, 4> GetMapTilesAdjacent(GridPos position);
    static std::array<MapTile*, 4> GetMapTilesAdjacent(const MapTile& tile);
};
