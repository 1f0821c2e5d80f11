/*
 * Keeps a set of marked map positions, each with an optional marker object in the scene, and pays
 * out a chest for them. UseMap spends a map item, has FindTreasurePosition choose a tile and marks
 * it. A mark on an unexplored tile is cashed in by TileExploredHandler when the tile is explored;
 * one on an explored tile is cashed in here when the tile is selected. Marks exist independently
 * of the scene: they can be made or loaded first and drawn once SetMarkerParent supplies a parent.
 */
#include "progression/TreasureMaps.h"

#include "audio/AudioUI.h"
#include "core/GameInterface.h"
#include "core/Log.h"
#include "engine/RandomSource.h"
#include "map/MapTile.h"
#include "map/MarkedTileController.h"
#include "persistence/Serializer.h"
#include "persistence/VectorSerializer.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/Items.h"
#include "progression/ItemsData.h"
#include "progression/TileExploredHandler.h"

using Corvex::Serialization::Serializer;
using Corvex::Serialization::Vectors::VectorSerializer;

namespace {
// Bounds the search for a free tile once the whole map is explored (the map may be full of buildings or
// marks).
constexpr int MaxDraws = 100000;
} // namespace

void TreasureMaps::Create() {
    created = true;
    Items::Add("map", [] { UseMap(); });
    // The address of markedTiles serves as the handler's key; removing it first keeps a second
    // Create from subscribing twice.
    Map::SelectionChangedEvent.Remove(&markedTiles);
    Map::SelectionChangedEvent.Add(&markedTiles, [](const Map::SelectionEventArgs& args) { OnTileSelected(args); });
}

void TreasureMaps::SetMarkerParent(engine::SceneObject* parent) {
    markerParent = parent ? parent->Ref() : engine::ObjectRef();
    // Draws only marks without an object, so those already drawn are not doubled.
    for (auto& [position, marker] : markedTiles)
        if (!marker.object) Draw(marker);
}

// Without a live parent the mark stays undrawn but still counts in IsMarked.
void TreasureMaps::Draw(Marker& marker) {
    engine::SceneObject* parent = markerParent.Get();
    if (!parent) return;
    MarkedTileController& controller = MarkedTileController::Create(*parent, marker.mapPosition);
    marker.object = controller.Object().Ref();
}

// Destroys only the drawn object; the entry stays in markedTiles until the caller removes or
// overwrites it.
void TreasureMaps::Erase(Marker& marker) {
    if (engine::SceneObject* object = marker.object.Get()) object->Destroy();
    marker.object = engine::ObjectRef();
}

void TreasureMaps::UseMap() {
    Inventory::Remove("map");
    AudioUI::PlayMap();
    MapTile* tile = FindTreasurePosition();
    if (!tile) {
        // Every candidate is marked already: the map is given back rather than lost.
        Log::PrintError("(TreasureMaps.UseMap) No tile is left to mark!");
        Inventory::Add("map");
        return;
    }
    MarkTile(tile->Position());
    GameInterface::Current().CenterCameraOn(tile);
}

// Chooses a random unmarked tile, or null when none is found. While unexplored distances are known
// it picks among those tiles, preferring land; otherwise it draws coordinates from the whole map.
MapTile* TreasureMaps::FindTreasurePosition() {
    using engine::RandomSource;
    positionsInRange.clear();
    landPositions.clear();
    // With no unexplored distances left, the tile found may be explored already, so its chest is
    // claimed by selecting it. Tiles with a building are passed over.
    if (Exploration::UnexploredDistances.empty()) {
        for (int draw = 0; draw < MaxDraws; ++draw) {
            const int x = RandomSource::Range(Map::MinCoordinate, Map::MaxCoordinate);
            const int y = RandomSource::Range(Map::MinCoordinate, Map::MaxCoordinate);
            MapTile* tile = Map::GetMapTile(GridPos{x, y, 0});
            if (tile && !tile->Building() && !IsMarked(tile->Position())) return tile;
        }
        return nullptr;
    }
    auto collect = [](std::int32_t lowest, std::int32_t highest) {
        for (const auto& [position, distance] : Exploration::UnexploredDistances)
            if (distance >= lowest && distance <= highest && !IsMarked(position) && Map::GetMapTile(position))
                positionsInRange.push_back(position);
    };
    // Each later pass runs only if the one before found nothing. With the default range of 5 to 8
    // and tiles at distances 3, 6 and 12, the first pass takes 6; once that is marked the second
    // takes 3, and then the third takes 12.
    collect(minDistance, maxDistance);
    if (positionsInRange.empty()) collect(INT32_MIN, maxDistance);
    // Every tile within reach is marked: any unmarked tile of the fog will do.
    if (positionsInRange.empty()) collect(INT32_MIN, INT32_MAX);
    if (positionsInRange.empty()) return nullptr;
    // collect kept only positions that have a map tile, so the lookup here needs no null check.
    for (const GridPos& position : positionsInRange) {
        MapTile* tile = Map::GetMapTile(position);
        if (tile->Type() != "ocean") landPositions.push_back(tile);
    }
    // Ocean tiles are used only when no candidate is land.
    if (!landPositions.empty())
        return landPositions[static_cast<std::size_t>(RandomSource::Range(0, static_cast<int>(landPositions.size())))];
    return Map::GetMapTile(
        positionsInRange[static_cast<std::size_t>(RandomSource::Range(0, static_cast<int>(positionsInRange.size())))]);
}

// Adds a mark or replaces the one at this position. World position and highlight are worked out
// afresh, so a position alone is enough to restore a mark.
void TreasureMaps::MarkTile(GridPos position) {
    Marker marker;
    marker.mapPosition = position;
    if (MapTile* tile = Map::GetMapTile(position)) {
        const Vec3 at = Map::GetWorldPosition(*tile);
        marker.worldPosition = Vec3{at.x + offset.x, at.y + offset.y, at.z + offset.z};
    }
    marker.highlighted = !Exploration::IsExplored(position) && !Exploration::IsExplorable(position);
    auto it = markedTiles.find(position);
    // The old object must go before the entry is overwritten, or its reference would be lost and
    // the marker would stay in the scene.
    if (it != markedTiles.end()) Erase(it->second);
    Marker& stored = markedTiles[position] = marker;
    // Draws the stored entry, not the local copy, because Draw writes the object reference into
    // the marker it is given.
    Draw(stored);
}

void TreasureMaps::UnmarkTile(GridPos position) {
    auto it = markedTiles.find(position);
    if (it == markedTiles.end()) return;
    Erase(it->second);
    markedTiles.erase(it);
}

void TreasureMaps::UpdateTileMarkers() {
    for (auto& [position, marker] : markedTiles) {
        marker.highlighted = !Exploration::IsExplored(position) && !Exploration::IsExplorable(position);
        if (engine::SceneObject* object = marker.object.Get())
            if (auto* controller = object->GetComponent<MarkedTileController>()) controller->UpdateHighlight();
    }
}

void TreasureMaps::OnTileSelected(const Map::SelectionEventArgs& args) {
    // Selecting a marked tile that is still unexplored leaves the mark in place for OnExplore.
    if (args.Deselect || !IsMarked(args.Position) || !Exploration::IsExplored(args.Position)) return;
    // Unmarked before the reward, so selecting the tile again gives nothing.
    UnmarkTile(args.Position);
    const ItemData* chest = ItemsData::GetData("chest4");
    if (!chest) return;
    const Vec2 screen = TileExploredHandler::ScreenPoint(args.Position);
    Inventory::Add(chest->Type());
    GameInterface::Current().ShowItemPickup(*chest, screen);
}

// Writes positions only; MarkTile derives the rest on loading.
void TreasureMaps::Save(std::ostream& stream) {
    auto lock = Serializer::Lock();
    std::vector<GridPos> positions;
    for (const auto& [position, marker] : markedTiles) positions.push_back(position);
    Serializer::SerializeCollection(stream, positions, VectorSerializer::Write{});
}

// Replaces the current marks; when no list can be read, none remain. Highlights follow the
// exploration state at this moment, and UpdateTileMarkers brings them up to date after later
// changes.
void TreasureMaps::Load(std::istream& stream) {
    auto positions = Serializer::DeserializeToList(stream, &VectorSerializer::DeserializeToV3Int);
    for (auto& [position, marker] : markedTiles) Erase(marker);
    markedTiles.clear();
    if (positions)
        for (const GridPos& position : *positions) MarkTile(position);
}

void TreasureMaps::ClearAll() {
    // Objects are destroyed while the entries still refer to them; clearing the map alone would
    // leave them in the scene.
    for (auto& [position, marker] : markedTiles) Erase(marker);
    markedTiles.clear();
    markerParent = engine::ObjectRef();
    positionsInRange.clear();
    // These are raw tile pointers, dropped here so that none is kept beyond the scene.
    landPositions.clear();
    Map::SelectionChangedEvent.Remove(&markedTiles);
    created = false;
}
