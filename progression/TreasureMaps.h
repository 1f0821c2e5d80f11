// TreasureMaps: the treasure map consumable, which marks a hidden tile a few steps into the fog; exploring or
// tapping the marked tile yields a gold chest. Holds the marks and their save record.
#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <vector>

#include "core/GridPos.h"
#include "core/Vec.h"
#include "engine/SceneObject.h"
#include "map/Map.h"

class MapTile;

class TreasureMaps {
public:
    // One mark over a tile: where it is drawn and whether it stands out (its tile can neither be seen nor
    // explored).
    struct Marker {
        GridPos mapPosition;
        Vec3 worldPosition;
        bool highlighted = true;
        // The marker drawn in the scene, when a scene holds the treasure maps.
        engine::ObjectRef object;
    };

    static inline std::int32_t minDistance = 5;
    static inline std::int32_t maxDistance = 8;
    static inline Vec3 offset{0.0f, 0.25f, 0.0f};

    // The component's creation: registers the map's use action and listens to tile selection.
    static void Create();
    static bool Created() { return created; }
    // The scene object the drawn markers hang under (the component's own); marks made before get their marker
    // now.
    static void SetMarkerParent(engine::SceneObject* parent);

    // Uses one "map": marks a treasure tile and centres the camera on it.
    static void UseMap();
    static MapTile* FindTreasurePosition();
    static void MarkTile(GridPos position);
    static void UnmarkTile(GridPos position);
    static void UpdateTileMarkers();
    static const std::map<GridPos, Marker>& MarkedTiles() { return markedTiles; }
    static bool IsMarked(GridPos position) { return markedTiles.count(position) != 0; }
    static void OnTileSelected(const Map::SelectionEventArgs& args);

    static void Save(std::ostream& stream);
    static void Load(std::istream& stream);
    // Removes the marks and the selection handler (the component goes with the scene).
    static void ClearAll();

private:
    static void Draw(Marker& marker);
    static void Erase(Marker& marker);

    static inline bool created = false;
    static inline engine::ObjectRef markerParent;
    static inline std::vector<GridPos> positionsInRange;
    static inline std::vector<MapTile*> landPositions;
    static inline std::map<GridPos, Marker> markedTiles;
};
