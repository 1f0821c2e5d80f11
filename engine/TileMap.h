// Tile-map layers on the 2:1 isometric grid: a tile (sprite) per cell, cell centres and world-to-cell.
#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/GridPos.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

struct Tile {
    Sprite sprite; // its pivot sits on the cell centre
    Color color = Color::White();
};
using TileRef = std::shared_ptr<const Tile>;

// Cell (x, y) has its centre at world ((x - y) * 0.5, (x + y) * 0.25): a cell is 1 unit wide, 0.5 high.
// The layer's object position is added to every cell centre.
// Drawing: layers sorted by (level, order) — a grid level's layers Terrain, Transition0, Transition1,
// BackSelect, Buildings, FrontSelect take orders 0..5 — and each layer's tiles back to front.
class TileMap : public Component {
public:
    int level = 0;
    int order = 0;
    // Occupied cells answer the 2D point query (Physics2D::OverlapPoint).
    bool collider = false;

    void SetTile(GridPos cell, TileRef tile); // a null tile clears the cell
    TileRef GetTile(GridPos cell) const;
    bool HasTile(GridPos cell) const;
    void ClearTile(GridPos cell);
    void ClearAllTiles();
    std::size_t TileCount() const { return tiles.size(); }
    const std::map<GridPos, TileRef>& Tiles() const { return tiles; }
    // The occupied cells back to front (larger x + y first, then smaller x), kept until the next change.
    const std::vector<std::pair<GridPos, const Tile*>>& DrawOrder() const;

    // The draw order cut into runs of equal x + y (one row of the screen, x ascending), and how far any
    // tile's picture reaches from its cell centre in world units, so that drawing visits only the cells in
    // view.
    struct DrawTable {
        std::vector<std::pair<GridPos, const Tile*>> order;
        int sumMin = 0, sumMax = -1;
        std::vector<std::size_t> runs; // the cells of sum s: order[runs[sumMax - s]] up to order[runs[sumMax - s + 1]]
        float left = 0.0f, right = 0.0f, below = 0.0f, above = 0.0f; // never less than the pictures reach

        void Reach(const Tile& tile);
    };
    const DrawTable& Drawing() const;

    // Cell centre in world space (this layer's position included) and the cell a world point lies in.
    Vec3 GetCellCenterWorld(GridPos cell) const;
    GridPos WorldToCell(Vec3 world) const;

    // The grid itself, for a layer at the origin.
    static Vec3 CellCenter(GridPos cell) {
        return {static_cast<float>(cell.x - cell.y) * 0.5f, static_cast<float>(cell.x + cell.y) * 0.25f, 0.0f};
    }
    static GridPos CellAt(Vec2 world);

private:
    std::map<GridPos, TileRef> tiles;
    // Replaces the tile of a cell already in the table in place; false when the cell is not there.
    bool ReplaceDrawn(GridPos cell, const Tile* tile);

    mutable DrawTable drawing;
    mutable bool drawOrderValid = false;
};

} // namespace engine
