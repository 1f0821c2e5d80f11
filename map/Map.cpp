/*
 * Keeps the map's tiles in one list and finds them by slot number, through a flat table for cells
 * of the square and a hash map for other positions. A tile enters either by being set or by
 * adoption, when a lookup meets a cell the presenter has already drawn; both paths record the slot
 * and append to the list together. New terrain, new buildings and exploration changes reach the
 * presenter at once when the scene is initialised, and RenderFinalWorld draws the whole list in
 * one go. The state is static, so the program has a single map and Reset must bring the list,
 * table and hash map back in step.
 */
#include "map/Map.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SceneController.h"
#include "map/BlendPatterns.h"
#include "map/MapPresenter.h"
#include "map/MapTilesData.h"
#include "map/MapUtility.h"
#include "progression/Exploration.h"

// Either flag is enough, so setting the map's own one to false does not undo a finished session
// start-up.
bool Map::SceneInitialized() { return sceneInitialized || SceneController::SceneInitialized(); }

// Null means that the position belongs in the hash map. The table runs row by row with 51 cells to
// a row: (-25, -25) is entry 0, (0, 0) is 25 * 51 + 25 = 1300 and (25, 25) is 2600.
std::int32_t* Map::SquareSlot(GridPos p) {
    if (p.z != 0 || !WithinBounds(p)) return nullptr;
    return &square[static_cast<std::size_t>((p.y - MinCoordinate) * Side + (p.x - MinCoordinate))];
}

// Returns -1 for no tile in both stores, which is why slots are signed here.
std::int32_t Map::FindSlot(GridPos p) {
    if (const std::int32_t* slot = SquareSlot(p)) return *slot;
    auto it = index.find(p);
    return it == index.end() ? -1 : static_cast<std::int32_t>(it->second);
}

void Map::SetSlot(GridPos p, std::size_t slot) {
    if (std::int32_t* entry = SquareSlot(p))
        *entry = static_cast<std::int32_t>(slot);
    else
        index[p] = slot;
}

// Looks at the model alone and does not adopt, which suits drawing code that must not add tiles on
// the way.
MapTile* Map::Find(GridPos position) {
    const std::int32_t slot = FindSlot(position);
    return slot < 0 ? nullptr : order[static_cast<std::size_t>(slot)].get();
}

MapTile* Map::GetOrAdoptTile(GridPos position) {
    if (MapTile* tile = Find(position)) return tile;
    if (presenter == nullptr) return nullptr;
    std::shared_ptr<MapTile> adopted = presenter->EvaluateTile(position);
    if (!adopted) return nullptr;
    // The size before the append is the slot the new tile is about to get, so this has to come
    // before push_back.
    SetSlot(position, order.size());
    order.push_back(std::move(adopted));
    return order.back().get();
}

// Hands out tiles of the square from the shared block and allocates others singly. A cell stays
// filled until EmptyTileBlock, so a second tile at the same position gets its own allocation and
// the first stays intact for its holders.
std::shared_ptr<MapTile> Map::MakeTile(std::shared_ptr<const MapTile::Data> data, GridPos position, int elevation) {
    if (position.z == 0 && WithinBounds(position)) {
        if (!tileBlock) tileBlock = std::make_shared<TileBlock>();
        auto& cell =
            tileBlock
                ->tiles[static_cast<std::size_t>((position.y - MinCoordinate) * Side + (position.x - MinCoordinate))];
        // Taken when a tile replaced here is still held elsewhere: the new one gets its own allocation.
        if (!cell) {
            cell.emplace(std::move(data), position, elevation);
            // This shared_ptr points at the tile but counts as an owner of the block, so one held
            // tile keeps the whole block alive.
            return std::shared_ptr<MapTile>(tileBlock, &*cell);
        }
    }
    return std::make_shared<MapTile>(std::move(data), position, elevation);
}

// Expects `order` to be cleared already: its tiles are owners of the block too and would push the
// count above 1. With outside holders left, the map gives up its share and the next tile starts a
// new block.
void Map::EmptyTileBlock() {
    if (!tileBlock) return;
    if (tileBlock.use_count() > 1) {
        tileBlock.reset();
        return;
    }
    for (auto& cell : tileBlock->tiles) cell.reset();
}

MapTile* Map::SetTerrainTile(GridPos position, const std::string& type, int elevation) {
    return SetTerrainTile(position, MapTilesData::GetMapTileData(type), elevation);
}

// An unknown type arrives here as null data and makes no tile, just like a position outside the
// square.
MapTile* Map::SetTerrainTile(GridPos position, std::shared_ptr<const MapTile::Data> data, int elevation) {
    if (!data || !WithinBounds(position)) return nullptr;
    auto tile = MakeTile(std::move(data), position, elevation);
    // Set before drawing, because the flag decides below between the explored and the unexplored
    // picture.
    tile->SetExplored(Exploration::IsExplored(position));
    // Taken before the move, which leaves `tile` empty.
    MapTile* result = tile.get();
    const std::int32_t slot = FindSlot(position);
    if (slot >= 0) {
        Log::PrintError("MapTile at ({0}, {1}, {2}) is being overwritten!", position.x, position.y, position.z);
        // Replacing in place keeps the slot and the insertion order. The old tile lives on if the
        // selection still holds it.
        order[static_cast<std::size_t>(slot)] = std::move(tile);
    } else {
        SetSlot(position, order.size());
        order.push_back(std::move(tile));
    }
    if (SceneInitialized() && presenter != nullptr) {
        if (result->Explored())
            presenter->DrawExplored(*result);
        else
            presenter->DrawUnexplored(*result, Exploration::IsExplorable(position));
    }
    return result;
}

Vec3 Map::GetWorldPosition(const MapTile& tile) {
    if (presenter != nullptr) return presenter->WorldPosition(tile);
    // Without a presenter a default one made on the spot answers instead.
    return MapPresenter().WorldPosition(tile);
}

// One call raises one event, whichever way it ends: the inner ClearSelection calls are silent and
// the raise follows once `selected` has its final value.
MapTile* Map::Select(GridPos position) {
    // Compares positions, not pointers, so a second tap still toggles when the tile was replaced
    // in between.
    if (selected && selected->Position() == position) {
        ClearSelection(false);
        if (presenter != nullptr) presenter->PlayDeselectSound();
        SelectionChangedEvent.Raise(SelectionEventArgs{position, true});
        return nullptr;
    }
    ClearSelection(false);
    if (Exploration::IsExplored(position) || Exploration::IsExplorable(position)) {
        // GetMapTile runs first because it may adopt the tile; after that the slot exists. The
        // shared pointer is taken from the list so that the selection is an owner.
        if (GetMapTile(position) != nullptr) selected = order[static_cast<std::size_t>(FindSlot(position))];
    }
    bool deselect = true;
    if (selected) {
        if (presenter != nullptr) {
            presenter->PlaySelectSound();
            presenter->ShowSelection(*selected);
        }
        deselect = false;
    } else if (presenter != nullptr) {
        presenter->PlayDeselectSound();
    }
    // A tap on a cell that cannot be selected still raises the event, with Deselect true and the
    // tapped position.
    SelectionChangedEvent.Raise(SelectionEventArgs{position, deselect});
    return selected.get();
}

void Map::SetSelected(MapTile* tile) {
    if (tile == nullptr) {
        ClearSelection(false);
        return;
    }
    // Goes through Select and so follows its toggle: passing the tile at the selected position
    // turns the selection off.
    Select(tile->Position());
}

void Map::ClearSelection(bool raiseEvents) {
    if (!selected) return;
    // Moved into a local first: Selected() is then already null for the presenter and the
    // handlers, while the tile stays alive for the calls that need its position.
    std::shared_ptr<MapTile> previous = std::move(selected);
    selected.reset();
    if (presenter != nullptr) presenter->HideSelection(*previous);
    if (raiseEvents) SelectionChangedEvent.Raise(SelectionEventArgs{previous->Position(), true});
}

// Works on tiles the model already has. The flag changes even without drawing, so a later
// RenderFinalWorld shows the right state.
void Map::SetExplore(GridPos position, bool isExplored) {
    MapTile* tile = Find(position);
    if (tile == nullptr) return;
    tile->SetExplored(isExplored);
    if (!SceneInitialized() || presenter == nullptr) return;
    if (!isExplored) {
        presenter->DrawUnexplored(*tile, Exploration::IsExplorable(position));
        return;
    }
    DrawTile(*tile, true);
    // Explored neighbours may now blend with this tile.
    for (const GridPos& offset : BlendPatterns::IterateSides)
        if (MapTile* neighbour = Find(GridPos(position.x + offset.x, position.y + offset.y, 0));
            neighbour && neighbour->Explored())
            presenter->DrawEdges(*neighbour);
    // Adjacent cells that count as explorable are redrawn with the frontier look.
    for (const GridPos& next : MapUtility::GetPositionsAdjacent(position)) {
        MapTile* neighbour = Find(next);
        if (neighbour != nullptr && Exploration::IsExplorable(next)) presenter->DrawUnexplored(*neighbour, true);
    }
}

// Uses the presenter unchecked, so callers test it for null first. The building goes after the
// explored picture, whose natural feature may use the same layer.
void Map::DrawTile(const MapTile& tile, bool withBuilding) {
    if (tile.Explored()) {
        presenter->DrawExplored(tile);
        if (withBuilding && tile.Building() != nullptr) presenter->DrawBuilding(tile);
    } else {
        presenter->DrawUnexplored(tile, Exploration::IsExplorable(tile.Position()));
    }
}

void Map::RenderFinalWorld() {
    if (presenter == nullptr) return;
    // A copy: adoption during drawing must not move the list under the walk.
    const auto tiles = order;
    for (const auto& tile : tiles) DrawTile(*tile, true);
}

void Map::RenderFinal(GridPos position) {
    if (presenter == nullptr) return;
    if (MapTile* tile = Find(position)) DrawTile(*tile, true);
}

// Asks again whether a fringe position is explorable, so the far or the frontier look follows the
// present state.
void Map::RefreshFringeTiles() {
    if (presenter == nullptr) return;
    for (const GridPos& position : Exploration::Fringe())
        if (MapTile* tile = Find(position)) presenter->DrawUnexplored(*tile, Exploration::IsExplorable(position));
}

Building* Map::GetBuilding(GridPos position) {
    MapTile* tile = GetMapTile(position);
    return tile == nullptr ? nullptr : tile->Building();
}

// The model takes the building even when nothing is drawn yet; DrawTile picks it up in the final
// rendering.
void Map::AddBuilding(Building* building, GridPos position) {
    if (building == nullptr) return;
    MapTile* tile = GetMapTile(position);
    if (tile == nullptr) return;
    tile->SetBuilding(building);
    if (SceneInitialized() && presenter != nullptr) presenter->DrawBuilding(*tile);
}

bool Map::RemoveBuilding(GridPos position) {
    MapTile* tile = GetMapTile(position);
    if (tile == nullptr || tile->Building() == nullptr) return false;
    tile->SetBuilding(nullptr);
    if (presenter != nullptr) {
        // Clearing comes before the feature: in MapController both write to the Buildings layer,
        // so the other order would wipe the feature again.
        presenter->ClearBuilding(*tile);
        if (tile->NaturalFeature()) presenter->DrawFeature(*tile);
    }
    return true;
}

// The building argument plays no part; whatever stands at the position is removed.
bool Map::RemoveBuilding(Building*, GridPos position) {
    RemoveBuilding(position);
    return true;
}

// Changes the picture alone; the tile's building and terrain stay as they are, and a later redraw
// may replace the override.
void Map::OverrideTile(GridPos position, const std::string& tile) {
    MapTile* mapTile = GetMapTile(position);
    if (mapTile != nullptr && presenter != nullptr) presenter->DrawOverride(*mapTile, tile);
}

// The list goes first so that EmptyTileBlock can see whether someone outside still holds a tile.
// The table is refilled with -1, not cleared, because SquareSlot relies on its full size.
void Map::Reset(bool resetEvents) {
    order.clear();
    EmptyTileBlock();
    std::fill(square.begin(), square.end(), -1);
    index.clear();
    if (presenter != nullptr) presenter->ClearLayers();
    if (resetEvents) SelectionChangedEvent.Clear();
}

void Map::ClearAll() {
    Reset(true);
    // Dropped without an event or a HideSelection call: Reset has already removed the handlers and
    // emptied the presenter's layers.
    selected.reset();
    sceneInitialized = false;
}
