// A grid level's layers and the drawing operations on them.
#include "map/GridLevelController.h"

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

// A missing layer is skipped, so callers need not test for it. The z is set to 0 because the level
// is chosen by the layer, not by the cell's z; an empty tile reference clears the cell.
void GridLevelController::Put(engine::TileMap* layer, GridPos position, engine::TileRef tile) {
    if (layer == nullptr) return;
    position.z = 0;
    if (tile)
        layer->SetTile(position, std::move(tile));
    else
        layer->ClearTile(position);
}

namespace {
// The clearing half of Put, with the same rules for a missing layer and for z.
void Remove(engine::TileMap* layer, GridPos position) {
    if (layer != nullptr) layer->ClearTile(GridPos(position.x, position.y, 0));
}
} // namespace

// The two arrays run in parallel and their order is the drawing order, from Terrain at 0 to
// FrontSelect at 8. A new layer must be inserted at the same place in both, and the loop bound
// must grow with them.
void GridLevelController::CreateLayers(int level) {
    engine::SceneObject& self = Object();
    engine::Scene& scene = self.GetScene();
    const char* names[] = {"Terrain", "Shore",      "Transition0", "Transition1", "Coast",
                           "Fog",     "BackSelect", "Buildings",   "FrontSelect"};
    engine::TileMap** layers[] = {&Terrain, &Shore,      &Transition0, &Transition1, &Coast,
                                  &Fog,     &BackSelect, &Buildings,   &FrontSelect};
    for (int i = 0; i < 9; ++i) {
        // The tag and the collider go to index 0, the terrain layer, so the other layers do not
        // take part in point queries.
        engine::SceneObject& object = scene.CreateObject(names[i], i == 0 ? "Terrain" : "", &self);
        object.transform.position = self.transform.position;
        auto& layer = object.AddComponent<engine::TileMap>();
        layer.level = level;
        layer.order = i;
        layer.collider = (i == 0);
        *layers[i] = &layer;
    }
}

// Checked on the first frame rather than at creation, since the layers are assigned after the
// component has been added.
void GridLevelController::OnFirstFrame() { CheckLayers(); }

// Tests the four layers it treats as required; a missing one among the others goes unreported, and
// the drawing methods pass over it.
bool GridLevelController::CheckLayers() const {
    if (Terrain && BackSelect && Buildings && FrontSelect) return true;
    Log::PrintError("GridLevelController '" + Object().name + "' tile-maps not properly configured.");
    return false;
}

void GridLevelController::SetTerrainTile(GridPos position, engine::TileRef tile) {
    Put(Terrain, position, std::move(tile));
}

// Gives an empty reference both for an empty cell and for a missing layer.
engine::TileRef GridLevelController::GetTerrainTile(GridPos position) const {
    return Terrain ? Terrain->GetTile(GridPos(position.x, position.y, 0)) : nullptr;
}

// Level 1 and, for instance, level 3 share Transition1, so the later of the two replaces the
// earlier one in a cell.
void GridLevelController::SetTransitionTile(GridPos position, int transitionLevel, engine::TileRef tile) {
    if (transitionLevel == 0)
        Put(Transition0, position, std::move(tile));
    else if (transitionLevel != 2)
        Put(Transition1, position, std::move(tile));
}

void GridLevelController::SetBuildingTile(GridPos position, engine::TileRef tile) {
    Put(Buildings, position, std::move(tile));
}

engine::TileRef GridLevelController::GetBuildingTile(GridPos position) const {
    return Buildings ? Buildings->GetTile(GridPos(position.x, position.y, 0)) : nullptr;
}

// Takes a layer index, not a transition level: a tile set with level 3 is read back with index 1,
// and an index other than 0 or 1 gives none.
engine::TileRef GridLevelController::GetTransitionTile(GridPos position, int transitionIndex) const {
    engine::TileMap* layer = transitionIndex == 0 ? Transition0 : transitionIndex == 1 ? Transition1 : nullptr;
    return layer ? layer->GetTile(GridPos(position.x, position.y, 0)) : nullptr;
}

// Without a terrain layer the centre is worked out from the cell alone, so no layer object has a
// say in it.
Vec3 GridLevelController::GetWorldPos(GridPos position) const {
    position.z = 0;
    return Terrain ? Terrain->GetCellCenterWorld(position) : engine::TileMap::CellCenter(position);
}

// The two pieces lie on either side of the Buildings layer, so a building stands between them. An
// empty piece clears its layer's cell.
void GridLevelController::Select(GridPos position, engine::TileRef back, engine::TileRef front) {
    Put(BackSelect, position, std::move(back));
    Put(FrontSelect, position, std::move(front));
}

void GridLevelController::Deselect(GridPos position) { ClearHighLight(position); }

void GridLevelController::ClearHighLight(GridPos position) {
    Remove(BackSelect, position);
    Remove(FrontSelect, position);
}

void GridLevelController::ClearTerrain(GridPos position) {
    Remove(Terrain, position);
    Remove(Transition1, position);
}

// The selection layers are left alone, so a highlight survives when the cell beneath it is
// redrawn.
void GridLevelController::Clear(GridPos position) {
    ClearTerrain(position);
    Remove(Buildings, position);
}

// Unlike Clear, this goes through the whole set of nine layers; a layer added to the level has to
// be listed here to be emptied with the rest.
void GridLevelController::ClearAll() {
    for (engine::TileMap* layer :
         {Terrain, Shore, Transition0, Transition1, Coast, Fog, BackSelect, Buildings, FrontSelect})
        if (layer != nullptr) layer->ClearAllTiles();
}
