/*
 * Stores tiles by cell and converts between cells and world points. Drawing builds a back-to-front
 * table when it is next asked for after a change, and SetTile patches that table in place when an
 * occupied cell gets another tile. The table holds plain pointers to tiles owned by the map, so a
 * change that drops a tile must patch the table or mark it invalid.
 */
#include "engine/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void TileMap::SetTile(GridPos cell, TileRef tile) {
    if (!tile) {
        ClearTile(cell);
        return;
    }
    // Exploring and building redraw single cells often: a cell that stays keeps its place in the draw order.
    auto found = tiles.find(cell);
    if (found == tiles.end()) {
        drawOrderValid = false;
        tiles.emplace(cell, std::move(tile));
        return;
    }
    // Must come before the move, which empties the pointer passed here.
    if (drawOrderValid && !ReplaceDrawn(cell, tile.get())) drawOrderValid = false;
    found->second = std::move(tile);
}

bool TileMap::ReplaceDrawn(GridPos cell, const Tile* tile) {
    const int sum = cell.x + cell.y;
    // An empty table has sumMin 0 and sumMax -1, so it turns away any sum before runs is indexed.
    if (sum < drawing.sumMin || sum > drawing.sumMax) return false;
    const auto first = drawing.order.begin() +
                       static_cast<std::ptrdiff_t>(drawing.runs[static_cast<std::size_t>(drawing.sumMax - sum)]);
    const auto last = drawing.order.begin() +
                      static_cast<std::ptrdiff_t>(drawing.runs[static_cast<std::size_t>(drawing.sumMax - sum) + 1]);
    auto at = std::lower_bound(first, last, cell.x, [](const auto& entry, int x) { return entry.first.x < x; });
    // With equal sum and x, y is equal too; the loop passes over cells that differ only in the
    // third coordinate.
    for (; at != last && at->first.x == cell.x; ++at)
        if (at->first == cell) {
            at->second = tile;
            drawing.Reach(*tile);
            return true;
        }
    return false;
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

const std::vector<std::pair<GridPos, const Tile*>>& TileMap::DrawOrder() const { return Drawing().order; }

// Only grows: a smaller replacement tile leaves the old reach until the next rebuild. A picture 1
// unit wide with pivot x 0.25 reaches 0.25 left and 0.75 right.
void TileMap::DrawTable::Reach(const Tile& tile) {
    const Vec2 size = tile.sprite.WorldSize();
    left = std::max(left, tile.sprite.pivot.x * size.x);
    right = std::max(right, (1.0f - tile.sprite.pivot.x) * size.x);
    below = std::max(below, tile.sprite.pivot.y * size.y);
    above = std::max(above, (1.0f - tile.sprite.pivot.y) * size.y);
}

const TileMap::DrawTable& TileMap::Drawing() const {
    if (drawOrderValid) return drawing;
    drawing = DrawTable{};
    auto& order = drawing.order;
    order.reserve(tiles.size());
    for (const auto& [cell, tile] : tiles) {
        order.emplace_back(cell, tile.get());
        drawing.Reach(*tile);
    }
    // A larger x + y lies higher on the screen and is drawn first, so nearer tiles cover it.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const int da = a.first.x + a.first.y;
        const int db = b.first.x + b.first.y;
        return da != db ? da > db : a.first.x < b.first.x;
    });
    if (!order.empty()) {
        drawing.sumMax = order.front().first.x + order.front().first.y;
        drawing.sumMin = order.back().first.x + order.back().first.y;
        // One entry per sum plus an end mark. Cells (1,1), (2,0), (0,0) have sums 2, 2, 0: filling
        // gives 0, 3, 2, 3 and the minimum pass 0, 2, 2, 3, so sum 1 is the empty run from 2 to 2.
        drawing.runs.assign(static_cast<std::size_t>(drawing.sumMax - drawing.sumMin) + 2, order.size());
        // Filled from the back, so that a sum without cells starts where the next lower sum starts.
        for (std::size_t i = order.size(); i-- > 0;)
            drawing.runs[static_cast<std::size_t>(drawing.sumMax - (order[i].first.x + order[i].first.y))] = i;
        for (std::size_t k = drawing.runs.size() - 1; k-- > 0;)
            drawing.runs[k] = std::min(drawing.runs[k], drawing.runs[k + 1]);
    }
    drawOrderValid = true;
    return drawing;
}

GridPos TileMap::CellAt(Vec2 world) {
    // The diamond of cell (x, y) maps to the unit square around (x, y) in u = wx + 2wy, v = 2wy - wx.
    const float u = world.x + 2.0f * world.y;
    // World (0.5, 0.25) gives u = 1, v = 0, which is cell (1, 0). Floor is needed below zero: u =
    // -0.7 belongs to -1, while a plain cast of -0.2 would give 0.
    const float v = 2.0f * world.y - world.x;
    return GridPos{static_cast<int>(std::floor(u + 0.5f)), static_cast<int>(std::floor(v + 0.5f)), 0};
}

Vec3 TileMap::GetCellCenterWorld(GridPos cell) const {
    const Vec3 origin = Attached() ? Object().transform.position : Vec3{};
    return CellCenter(cell) + origin;
}

// Takes off the layer position that GetCellCenterWorld adds, so a cell's centre leads back to its
// x and y; the third coordinate comes out as 0.
GridPos TileMap::WorldToCell(Vec3 world) const {
    const Vec3 origin = Attached() ? Object().transform.position : Vec3{};
    return CellAt(Vec2{world.x - origin.x, world.y - origin.y});
}

} // namespace engine
