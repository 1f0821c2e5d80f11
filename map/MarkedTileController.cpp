// Map markers over fogged cells.
#include "map/MarkedTileController.h"

#include "assets/ArtAtlas.h"
#include "assets/BuildingArt.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "map/Map.h"
#include "progression/Exploration.h"

// Changes the stored cell and re-evaluates visibility; the marker's transform stays where Create
// put it.
void MarkedTileController::SetMapPosition(GridPos mapPosition) {
    position = mapPosition;
    UpdateHighlight();
}

void MarkedTileController::UpdateHighlight() {
    // The component exists before Create hands it a highlight, so there may be nothing to toggle
    // yet.
    if (highlightSprite == nullptr) return;
    highlightSprite->SetActive(!Exploration::IsExplored(position) && !Exploration::IsExplorable(position));
}

MarkedTileController& MarkedTileController::Create(engine::SceneObject& parent, GridPos mapPosition) {
    engine::Scene& scene = parent.GetScene();
    engine::SceneObject& marker = scene.CreateObject("Marked Tile", "", &parent);
    auto& controller = marker.AddComponent<MarkedTileController>();
    engine::SceneObject& highlight = scene.CreateObject("Highlight", "", &marker);
    MapTile* tile = Map::GetMapTile(mapPosition);
    // A position without a tile still gets a marker, placed from the cell alone.
    Vec3 at = tile ? Map::GetWorldPosition(*tile) : engine::TileMap::CellCenter(mapPosition);
    marker.transform.position = at;
    highlight.transform.position = at;
    auto& sprite = highlight.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = ArtAtlas::SpriteOf(BuildingArt::TreasureMarkerName());
    sprite.sortingOrder = 10;
    // Must precede SetMapPosition: its visibility update returns early while this pointer is null,
    // which would leave the highlight's initial state unchanged.
    controller.highlightSprite = &highlight;
    controller.SetMapPosition(mapPosition);
    return controller;
}
