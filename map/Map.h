// The map model: one MapTile per occupied grid position, the selection and its event.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/GridPos.h"
#include "core/Vec.h"
#include "map/MapTile.h"

class Building;
class MapPresenter;

class Map {
public:
    struct SelectionEventArgs {
        GridPos Position;
        bool Deselect = false;
    };

    static inline Event<const SelectionEventArgs&> SelectionChangedEvent;

    // The map square: -25 <= x, y <= 25.
    static constexpr int MinCoordinate = -25;
    static constexpr int MaxCoordinate = 25;

    // The tile at the position; when the model has none, a tile the presenter has drawn there is adopted.
    static MapTile* GetMapTile(GridPos position) {
        // Inline for a tile of the square: generation and exploration ask for every cell and its neighbours.
        if (position.z == 0 && WithinBounds(position)) {
            const std::int32_t slot =
                square[static_cast<std::size_t>((position.y - MinCoordinate) * Side + (position.x - MinCoordinate))];
            if (slot >= 0) return order[static_cast<std::size_t>(slot)].get();
            if (presenter == nullptr) return nullptr;
        }
        return GetOrAdoptTile(position);
    }
    static bool WithinBounds(GridPos p) {
        return p.x >= MinCoordinate && p.x <= MaxCoordinate && p.y >= MinCoordinate && p.y <= MaxCoordinate;
    }
    // Creates a tile of a known terrain type inside the map square; none otherwise.
    static MapTile* SetTerrainTile(GridPos position, const std::string& type, int elevation);
    // The same with the type's record already at hand (none makes no tile).
    static MapTile* SetTerrainTile(GridPos position, std::shared_ptr<const MapTile::Data> data, int elevation);
    static Vec3 GetWorldPosition(const MapTile& tile);

    // A tap on a cell: toggles the selection and raises SelectionChangedEvent.
    static MapTile* Select(GridPos position);
    static MapTile* Selected() { return selected.get(); }
    // None clears the selection without an event; a tile selects its position.
    static void SetSelected(MapTile* tile);
    static void ClearSelection(bool raiseEvents);

    static void SetExplore(GridPos position, bool isExplored);
    static void RenderFinalWorld();
    static void RenderFinal(GridPos position);
    static void RefreshFringeTiles();

    static ::Building* GetBuilding(GridPos position);
    static void AddBuilding(::Building* building, GridPos position);
    static bool RemoveBuilding(GridPos position);
    // Always true, whatever the tile held.
    static bool RemoveBuilding(::Building* building, GridPos position);
    static void OverrideTile(GridPos position, const std::string& tile);

    // Removes every tile and clears the drawing layers; the selection is kept.
    static void Reset(bool resetEvents);
    // Reset for a new game: tiles, handlers, selection and the scene flag.
    static void ClearAll();

    // Tiles in insertion order (a replaced tile keeps its place).
    static const std::vector<std::shared_ptr<MapTile>>& Tiles() { return order; }
    static std::size_t TileCount() { return order.size(); }

    // The presenter that draws the model; not owned, none for a model without drawing.
    static void SetPresenter(MapPresenter* presenter) { Map::presenter = presenter; }
    static MapPresenter* Presenter() { return presenter; }

    // Whether session start-up has finished (SceneController's flag): before that, map changes are not drawn
    // one by one and exploration raises no events; RenderFinalWorld draws everything once afterwards.
    // SetSceneInitialized(true) makes the model behave as initialised without a session (tests, tools).
    static bool SceneInitialized();
    static void SetSceneInitialized(bool value) { sceneInitialized = value; }

private:
    static MapTile* GetOrAdoptTile(GridPos position);
    static MapTile* Find(GridPos position);
    static void DrawTile(const MapTile& tile, bool withBuilding);

    // Slot of a position's tile in `order`: positions of the square (z = 0) in a flat table, looked up on every
    // neighbour test of generation and exploration; any other position (adopted tiles) in the hash map.
    static constexpr int Side = MaxCoordinate - MinCoordinate + 1;
    static std::int32_t* SquareSlot(GridPos p);
    static std::int32_t FindSlot(GridPos p);
    static void SetSlot(GridPos p, std::size_t slot);

    // Tiles of the square made here live side by side in one block, each handed out as a shared_ptr that shares
    // the block's ownership: one allocation per map rather than one per tile. A reset reuses the block unless
    // someone still holds one of its tiles (the selection, say); it then stays alive with them and a new one
    // is made.
    struct TileBlock {
        std::array<std::optional<MapTile>, static_cast<std::size_t>(Side) * Side> tiles;
    };
    static std::shared_ptr<MapTile> MakeTile(std::shared_ptr<const MapTile::Data> data, GridPos position,
                                             int elevation);
    static void EmptyTileBlock();

    static inline std::shared_ptr<TileBlock> tileBlock;
    static inline std::vector<std::shared_ptr<MapTile>> order;
    static inline std::vector<std::int32_t> square = std::vector<std::int32_t>(Side * Side, -1);
    static inline std::unordered_map<GridPos, std::size_t> index;
    // Shared so that a tile replaced or reset while selected stays valid for whoever holds the selection.
    static inline std::shared_ptr<MapTile> selected;
    static inline MapPresenter* presenter = nullptr;
    static inline bool sceneInitialized = false;
};
