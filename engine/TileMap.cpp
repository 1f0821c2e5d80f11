#include "engine/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void TileMap::SetTile(GridPos cell, TileRef tile) {
    drawOrderValid = false;
    if (!tile) {
        tiles.erase(cell);
        return;
    }
    tiles[cell] = std::move(tile);
}

TileRef TileMap::GetTile(GridPos cell) const {
    const auto found = tiles.find(cell);
    return found == tiles.end() ? nullptr : found->second;
}

bool TileMap::HasTile(GridPos cell) const { return tiles.contains(cell); }
void TileMap::ClearTile(GridPos cell) {
    drawOrderValid = false;
    tiles.erase(cell);
}

void TileMap::ClearAllTiles() {
    drawOrderValid = false;
    tiles.clear();
}

const std::vector<std::pair<GridPos, const Tile*>>& TileMap::DrawOrder() const {
    if (drawOrderValid) return drawOrder;
    drawOrder.clear();
    drawOrder.reserve(tiles.size());
    for (const auto& [cell, tile] : tiles) drawOrder.emplace_back(cell, tile.get());
    std::stable_sort(drawOrder.begin(), drawOrder.end(), [](const auto& a, const auto& b) {
        const int da = a.first.x + a.first.y;
        const int db = b.first.x + b.first.y;
        return da != db ? da > db : a.first.x < b.first.x;
    });
    drawOrderValid = true;
    return drawOrder;
}

Vec3 TileMap::CellCenter(GridPos cell) {
    return {static_cast<float>(cell.x - cell.y) * 0.5f, static_cast<float>(cell.x + cell.y) * 0.25f, 0.0f};
}

GridPos TileMap::CellAt(Vec2 world) {
    // The diamond of cell (x, y) maps to the unit square around (x, y) in u = wx + 2wy, v = 2wy - wx.
    const float u = world.x + 2.0f * world.y;
    const float v = 2.0f * world.y - world.x;
    return GridPos{static_cast<int>(std::floor(u + 0.5f)), static_cast<int>(std::floor(v + 0.5f)), 0};
}

Vec3 TileMap::GetCellCenterWorld(GridPos cell) const {
    const Vec3 origin = Attached() ? Object().transform.position : Vec3{};
    return CellCenter(cell) + origin;
}

GridPos TileMap::WorldToCell(Vec3 world) const {
    const Vec3 origin = Attached() ? Object().transform.position : Vec3{};
    return CellAt(Vec2{world.x - origin.x, world.y - origin.y});
}

} // namespace engine
