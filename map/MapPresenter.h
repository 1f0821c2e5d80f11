// The drawing side of the map as the model sees it: the presenter (tile-map layers, art, sounds) implements
// what it needs; the model calls it and never includes rendering code. Every call defaults to nothing.
#pragma once
#include <memory>
#include <string>

#include "core/GridPos.h"
#include "core/Vec.h"

class MapTile;

class MapPresenter {
public:
    virtual ~MapPresenter() = default;

    // A tile already drawn at a position that the model has no tile for, adopted by Map::GetMapTile.
    virtual std::shared_ptr<MapTile> EvaluateTile(GridPos) { return nullptr; }

    // An explored tile: its terrain, then its transitions and its natural feature.
    virtual void DrawExplored(const MapTile&) {}
    // An unexplored tile under fog; `frontier` when the player may explore it now.
    virtual void DrawUnexplored(const MapTile&, bool /*frontier*/) {}
    // An explored tile next to one that was just explored: what it draws of its neighbours (blends) again.
    virtual void DrawEdges(const MapTile&) {}
    virtual void DrawBuilding(const MapTile&) {}
    virtual void ClearBuilding(const MapTile&) {}
    virtual void DrawFeature(const MapTile&) {}
    // Draws the named tile on the tile's building layer; an empty name clears it.
    virtual void DrawOverride(const MapTile&, const std::string& /*tile*/) {}
    virtual void ShowSelection(const MapTile&) {}
    virtual void HideSelection(const MapTile&) {}
    // Clears every drawing layer.
    virtual void ClearLayers() {}

    // World-space centre of the tile's cell on its elevation's grid level. The default is the 2:1 isometric
    // grid of level 0; a presenter with several levels raises an index error for a level it does not have.
    virtual Vec3 WorldPosition(const MapTile& tile);

    virtual void PlaySelectSound() {}
    virtual void PlayDeselectSound() {}
};
