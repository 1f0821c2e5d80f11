// Draws the map model on the grid levels' tile-map layers: terrain, base tiles below, fog, blends where a
// higher-ranked terrain meets a lower-ranked one, features, buildings and the selection highlight.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TileMap.h"
#include "map/GridLevelController.h"
#include "map/MapPresenter.h"
#include "map/MapTile.h"

struct NaturalFeature;
class Building;

class MapController : public engine::Component, public MapPresenter {
public:
    // Designer values: the levels (index = elevation) and the drawing tiles by art name.
    std::vector<GridLevelController*> gridLevels;
    std::string Select_Floor = "select/floor";
    std::string Select_North = "select/north";
    std::string Select_NorthEast = "select/northeast";
    std::string Select_East = "select/east";
    std::string Select_South = "select/south";
    std::string Select_SouthWest = "select/southwest";
    std::string Select_West = "select/west";
    std::string UnexploredFrontier = "fog/frontier";
    std::string UnexploredFar = "fog/far";

    MapController();
    ~MapController() override;

    void OnCreate() override;
    void OnDestroy() override;

    // The component registered on creation (or by AddLevels), else the one on the object tagged "Map".
    static MapController* Main();
    static void SetMain(MapController* controller);
    // The seven select pieces, Floor, North, NorthEast, East, South, SouthWest, West.
    const std::vector<engine::TileRef>& SelectTiles();

    // Gives the controller `count` grid levels (child objects with their six layers each).
    void AddLevels(int count);

    // --- the operations of the presentation
    std::shared_ptr<MapTile> EvaluateTile(GridPos position) override;
    void SetTerrain(GridPos position, const MapTile::Data& tileData, int elevation);
    void SetTerrain(GridPos position, const std::string& type, int elevation);
    void SetTerrainUnexplored(GridPos position, bool isExplorable);
    void RenderFinal(const MapTile& tile);
    void RenderTransitions(const MapTile* tile);
    void RenderNaturalFeature(const MapTile& tile);
    // The coast of an explored tile: shallows and foam on water beside explored land, a rim and cliff on
    // land beside explored water (on the Shore and Coast layers); nothing of fogged neighbours.
    void RenderCoast(const MapTile& tile);
    // Whether a terrain record is drawn as water.
    static bool IsWater(const MapTile::Data& data);
    static int GetNaturalFeatureVariantIndex(GridPos position, const NaturalFeature& feature);
    void SetBuilding(GridPos position, int elevation, const ::Building* building);
    void OverrideBuildingTile(GridPos position, int elevation, const std::string& tile);
    void Select(GridPos position, int elevation);
    void Deselect(GridPos position, int elevation);
    // Throws std::out_of_range for an elevation without a level.
    Vec3 GetWorldPosition(GridPos position, int elevation) const;
    engine::TileRef GetTransitionTileAsTile(GridPos position, int elevation, int transitionIndex) const;
    void Clear();

    // Drawing names of a terrain record: its own, else the art of its type.
    static std::string TileName(const MapTile::Data& data);
    static std::string BaseTileName(const MapTile::Data& data);
    // The record drawn with a tile name (its own tile, else the art of its type).
    static std::shared_ptr<const MapTile::Data> RecordByTile(const std::string& tileName);
    // Pattern to drawing-tile name, built on first use from the record's 46 transition tiles (or the
    // generated blends of its type when the record names none); empty when the terrain has none.
    const std::map<std::string, std::string>& SortedTransitionTiles(const std::shared_ptr<const MapTile::Data>& data);
    // Name of the building's drawing tile.
    static std::string BuildingTileName(const ::Building& building);

    // --- the model's drawing seam
    void DrawExplored(const MapTile& tile) override;
    void DrawUnexplored(const MapTile& tile, bool frontier) override;
    void DrawEdges(const MapTile& tile) override;
    void DrawBuilding(const MapTile& tile) override;
    void ClearBuilding(const MapTile& tile) override;
    void DrawFeature(const MapTile& tile) override;
    void DrawOverride(const MapTile& tile, const std::string& tileName) override;
    void ShowSelection(const MapTile& tile) override;
    void HideSelection(const MapTile& tile) override;
    void ClearLayers() override;
    Vec3 WorldPosition(const MapTile& tile) override;

private:
    GridLevelController* Level(int elevation) const;

    static inline MapController* main = nullptr;
    std::vector<engine::TileRef> selectTiles;
    std::map<const MapTile::Data*, std::pair<std::shared_ptr<const MapTile::Data>, std::map<std::string, std::string>>>
        sortedTransitions;
};
