// One grid level of the map (one elevation) with its six tile-map layers.
#pragma once
#include "core/GridPos.h"
#include "engine/Component.h"
#include "engine/TileMap.h"

class GridLevelController : public engine::Component {
public:
    engine::TileMap* Terrain = nullptr;
    engine::TileMap* Transition0 = nullptr;
    engine::TileMap* Transition1 = nullptr;
    engine::TileMap* BackSelect = nullptr;
    engine::TileMap* Buildings = nullptr;
    engine::TileMap* FrontSelect = nullptr;
    // Layers of the look alone (the model never reads them): the shallows and foam on water by the land,
    // the beaches, rims and cliffs of land by the water, and the cloud over unexplored cells (spilling
    // softly over its neighbours). Drawn after Terrain, after Transition1, and before BackSelect.
    engine::TileMap* Shore = nullptr;
    engine::TileMap* Coast = nullptr;
    engine::TileMap* Fog = nullptr;

    // Makes the six layers as child objects of this level's object; the terrain layer answers the point
    // query under the tag "Terrain".
    void CreateLayers(int level);

    void OnFirstFrame() override;
    // Logs the error line for a level whose layers are missing; true when they are all there.
    bool CheckLayers() const;

    void SetTerrainTile(GridPos position, engine::TileRef tile);
    engine::TileRef GetTerrainTile(GridPos position) const;
    // Transition level 0 draws on Transition0, level 2 draws nothing, any other level on Transition1.
    void SetTransitionTile(GridPos position, int transitionLevel, engine::TileRef tile);
    void SetBuildingTile(GridPos position, engine::TileRef tile);
    engine::TileRef GetBuildingTile(GridPos position) const;
    // The tile on Transition0 (index 0) or Transition1 (index 1).
    engine::TileRef GetTransitionTile(GridPos position, int transitionIndex) const;
    Vec3 GetWorldPos(GridPos position) const;
    void Select(GridPos position, engine::TileRef back, engine::TileRef front);
    void Deselect(GridPos position);
    void ClearHighLight(GridPos position);
    // Clears Terrain and Transition1.
    void ClearTerrain(GridPos position);
    // Clears Terrain, Transition1 and Buildings.
    void Clear(GridPos position);
    void ClearAll();
    // Puts (or, with none, clears) a tile on one of the look's layers.
    static void Put(engine::TileMap* layer, GridPos position, engine::TileRef tile);
};
