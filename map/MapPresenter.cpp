/*
 * Projects cells isometrically, ignoring elevation: cell (3, 1) lands at (1, 1, 0).
 */
#include "map/MapPresenter.h"

#include "map/MapTile.h"

Vec3 MapPresenter::WorldPosition(const MapTile& tile) {
    const GridPos p = tile.Position();
    return Vec3{static_cast<float>(p.x - p.y) * 0.5f, static_cast<float>(p.x + p.y) * 0.25f, 0.0f};
}
