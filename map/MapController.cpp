// The map presentation: model changes turned into tiles on the grid levels' layers.
#include "map/MapController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "assets/ArtAtlas.h"
#include "assets/BuildingArt.h"
#include "assets/CoastArt.h"
#include "assets/FogArt.h"
#include "assets/TerrainArt.h"
#include "core/Log.h"
#include "economy/Building.h"
#include "economy/NaturalFeaturesData.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "map/BlendPatterns.h"
#include "map/Map.h"
#include "map/MapTilesData.h"
#include "worldgen/World.h"

MapController::MapController() = default;

// Repeats OnDestroy for a controller that goes away without it. Both compare with `this`, so a
// controller that has since taken over stays registered.
MapController::~MapController() {
    if (main == this) main = nullptr;
    if (Map::Presenter() == this) Map::SetPresenter(nullptr);
}

void MapController::OnCreate() {
    // The first controller to be created stays the main one; later ones do not displace it.
    if (main == nullptr) main = this;
    if (gridLevels.empty()) Log::PrintError("(MapController.OnCreate) No grid levels: gridLevels is empty!");
    SelectTiles();
}

void MapController::OnDestroy() {
    if (main == this) main = nullptr;
    if (Map::Presenter() == this) Map::SetPresenter(nullptr);
}

// Falls back to a search of the current scene by tag and keeps what it finds. The result can still
// be null, so callers have to test it.
MapController* MapController::Main() {
    if (main != nullptr) return main;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("Map")) main = object->GetComponent<MapController>();
    return main;
}

void MapController::SetMain(MapController* controller) { main = controller; }

// Filled on first use. Select() picks pieces by number, so the order is fixed: 2 is
// Select_NorthEast and 5 is Select_SouthWest.
const std::vector<engine::TileRef>& MapController::SelectTiles() {
    if (selectTiles.empty())
        for (const std::string* name : {&Select_Floor, &Select_North, &Select_NorthEast, &Select_East, &Select_South,
                                        &Select_SouthWest, &Select_West})
            selectTiles.push_back(ArtAtlas::Tile(*name));
    return selectTiles;
}

// The elevation comes from the number of levels already there, not from i, so a second call
// carries on upwards: after AddLevels(2), the next level gets elevation 2.
void MapController::AddLevels(int count) {
    engine::SceneObject& self = Object();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& levelObject = self.GetScene().CreateObject(fmt::format("Grid Level {0}", i), "", &self);
        levelObject.transform.position = self.transform.position;
        auto& level = levelObject.AddComponent<GridLevelController>();
        level.CreateLayers(static_cast<int>(gridLevels.size()));
        gridLevels.push_back(&level);
    }
}

// Null for an elevation without a level; the drawing methods take that as nothing to draw.
GridLevelController* MapController::Level(int elevation) const {
    if (elevation < 0 || elevation >= static_cast<int>(gridLevels.size())) return nullptr;
    return gridLevels[static_cast<std::size_t>(elevation)];
}

// A record without a tile of its own is drawn with the base picture of its type.
std::string MapController::TileName(const MapTile::Data& data) {
    return data.Tile().empty() ? TerrainArt::BaseName(data.Type()) : data.Tile();
}

// The picture used under a raised tile and for its blend onto lower neighbours; a record without a
// separate base uses its normal tile.
std::string MapController::BaseTileName(const MapTile::Data& data) {
    return data.baseTile.empty() ? TileName(data) : data.baseTile;
}

// The reverse of TileName. The direct lookup comes first; the scan then finds records whose name
// is derived from the type, and the first match wins.
std::shared_ptr<const MapTile::Data> MapController::RecordByTile(const std::string& tileName) {
    if (tileName.empty()) return nullptr;
    if (auto record = MapTilesData::GetMapTileDataByTile(tileName)) return record;
    for (const auto& record : MapTilesData::AllTiles())
        if (record && TileName(*record) == tileName) return record;
    return nullptr;
}

// Maps a pattern string to a tile name, built once per record. An empty map means that the terrain
// draws no blends.
const std::map<std::string, std::string>&
MapController::SortedTransitionTiles(const std::shared_ptr<const MapTile::Data>& data) {
    static const std::map<std::string, std::string> none;
    if (!data) return none;
    auto it = sortedTransitions.find(data.get());
    // The key is a bare address, so the record's shared_ptr is stored with the entry: it keeps the
    // record alive, and with it the address from being reused by another one.
    if (it != sortedTransitions.end() && it->second.first == data) return it->second.second;
    std::vector<std::string> names = data->TransitionTiles();
    if (names.empty()) names = ArtAtlas::BlendTileNames(data->Type());
    std::map<std::string, std::string> sorted;
    // Names pair with patterns by index, so a list of another length than 46 cannot be matched and
    // leaves the map empty.
    if (names.size() == BlendPatterns::Count) {
        const auto& table = BlendPatterns::Table();
        for (int i = 0; i < BlendPatterns::Count; ++i) sorted.emplace(std::string(table[i]), names[i]);
    }
    auto& slot = sortedTransitions[data.get()];
    slot = {data, std::move(sorted)};
    return slot.second;
}

// The record's own tile is used when the atlas has it; otherwise the name comes from the
// building's type, or from an empty type when there are no properties.
std::string MapController::BuildingTileName(const ::Building& building) {
    const ::Building::Data* properties = building.Properties();
    if (properties == nullptr) return BuildingArt::Name("");
    if (!properties->Tile.empty() && ArtAtlas::Tile(properties->Tile)) return properties->Tile;
    return BuildingArt::Name(properties->Type);
}

// Searches from the top level down, because a raised tile also has terrain on the levels beneath
// it. A tile at elevation 2 has terrain on 2, 1 and 0, and the first hit gives the true elevation.
std::shared_ptr<MapTile> MapController::EvaluateTile(GridPos position) {
    for (int level = static_cast<int>(gridLevels.size()) - 1; level >= 0; --level) {
        engine::TileRef tile = gridLevels[static_cast<std::size_t>(level)]->GetTerrainTile(position);
        if (!tile) continue;
        auto record = RecordByTile(ArtAtlas::NameOf(tile));
        // A picture that belongs to no record ends the search; the levels below are not tried.
        if (!record) return nullptr;
        auto adopted = std::make_shared<MapTile>(record, position, level);
        // Redraws the cell so that the levels under the adopted tile get its base picture.
        SetTerrain(position, *record, level);
        return adopted;
    }
    return nullptr;
}

// Clears the cell on every level first, so a tile whose elevation drops leaves nothing above. At
// elevation 2 the tile's own picture goes on level 2 and its base on levels 1 and 0; at elevation
// 0 the loop does not run.
void MapController::SetTerrain(GridPos position, const MapTile::Data& tileData, int elevation) {
    for (GridLevelController* level : gridLevels) level->ClearTerrain(position);
    if (GridLevelController* own = Level(elevation)) own->SetTerrainTile(position, ArtAtlas::Tile(TileName(tileData)));
    engine::TileRef base = ArtAtlas::Tile(BaseTileName(tileData));
    for (int below = elevation - 1; below >= 0; --below)
        if (GridLevelController* level = Level(below)) level->SetTerrainTile(position, base);
    // The levels above keep no terrain: cleared in the first step.
}

void MapController::SetTerrain(GridPos position, const std::string& type, int elevation) {
    if (auto record = MapTilesData::GetMapTileData(type)) SetTerrain(position, *record, elevation);
}

// The ground level alone gets a picture, so a hidden cell does not show its elevation.
void MapController::SetTerrainUnexplored(GridPos position, bool isExplorable) {
    for (GridLevelController* level : gridLevels) level->Clear(position);
    if (GridLevelController* ground = Level(0))
        ground->SetTerrainTile(position, ArtAtlas::Tile(isExplorable ? UnexploredFrontier : UnexploredFar));
}

void MapController::RenderFinal(const MapTile& tile) {
    RenderTransitions(&tile);
    RenderNaturalFeature(tile);
}

// Draws the blends that neighbouring terrains lay over this tile. The ring is first gathered by
// terrain, then each terrain turns its directions into one pattern and one tile. It puts tiles but
// clears none, so old blends have to be removed beforehand.
void MapController::RenderTransitions(const MapTile* tile) {
    if (tile == nullptr || !tile->GetData() || tile->Type() == "ocean") return;
    const MapTile::Data& own = *tile->GetData();
    const int elevation = tile->Elevation();
    const GridPos position = tile->Position();
    // Terrains in the order first met around the ring, each with the directions it touches.
    std::vector<std::pair<std::shared_ptr<const MapTile::Data>, std::vector<int>>> touching;
    // Terrains are compared by record pointer, so neighbours that share a record end up in one
    // pattern.
    auto append = [&](const std::shared_ptr<const MapTile::Data>& terrain, int direction) {
        for (auto& [t, directions] : touching)
            if (t == terrain) {
                directions.push_back(direction);
                return;
            }
        touching.push_back({terrain, {direction}});
    };
    for (int i = 0; i < 8; ++i) {
        const GridPos offset = BlendPatterns::IterateSides[static_cast<std::size_t>(i)];
        // May adopt a tile and so lengthen the map's list while a caller is drawing; the tile
        // references stay valid because the list holds pointers.
        MapTile* neighbour = Map::GetMapTile(GridPos(position.x + offset.x, position.y + offset.y, 0));
        // A fogged neighbour shows nothing of its terrain, not even as a blend.
        if (neighbour == nullptr || !neighbour->GetData() || !neighbour->Explored()) continue;
        const auto& other = neighbour->GetData();
        if (neighbour->Elevation() == elevation) {
            // The strictly higher transition level blends over the lower one. Between levels 1 and
            // 3 the cell with 1 gets the blend and the cell with 3 does not, so a border is drawn
            // from one side.
            if (other->Type() == own.Type() || own.TransitionLevel() >= other->TransitionLevel()) continue;
            append(other, i);
        } else {
            // A higher neighbour blends with its base terrain, the one shown at this cell's foot.
            // A lower neighbour adds nothing.
            auto base = RecordByTile(BaseTileName(*other));
            if (neighbour->Elevation() <= elevation || !base || base->Type() == own.Type() ||
                own.TransitionLevel() >= base->TransitionLevel())
                continue;
            append(base, i);
        }
    }
    GridLevelController* level = Level(elevation);
    if (level == nullptr) return;
    for (const auto& [terrain, directions] : touching) {
        const auto& sorted = SortedTransitionTiles(terrain);
        if (sorted.empty()) continue;
        // A side touched in directions 0, 1 and 2 gives "01000000", since edge 1 suppresses both
        // corners.
        const std::string pattern = BlendPatterns::Build(directions);
        if (pattern == "00000000") continue;
        auto found = sorted.find(pattern);
        if (found == sorted.end()) continue;
        // Terrains that map to the same transition layer replace one another here, so the one met
        // last around the ring remains.
        level->SetTransitionTile(position, terrain->TransitionLevel(), ArtAtlas::Tile(found->second));
    }
}

// The cell and the feature's seed index both go into the draw, so the choice is tied to the place
// and the kind of feature.
int MapController::GetNaturalFeatureVariantIndex(GridPos position, const NaturalFeature& feature) {
    const auto count = static_cast<std::int32_t>(feature.DefaultTileVariants().size());
    return World::Generator().GetRandomIntFromCell(position.x, position.y, 0, count,
                                                   static_cast<std::uint32_t>(feature.SeedIndex()));
}

// Features use the Buildings layer, so a building drawn later at the same cell replaces the
// feature.
void MapController::RenderNaturalFeature(const MapTile& tile) {
    const auto& feature = tile.NaturalFeature();
    if (!feature || feature->DefaultTileVariants().empty()) return;
    const int index = GetNaturalFeatureVariantIndex(tile.Position(), *feature);
    const auto& variants = feature->DefaultTileVariants();
    // Keeps an index outside the list from reaching the lookup; the cell is then left as it is.
    if (index < 0 || index >= static_cast<int>(variants.size())) return;
    if (GridLevelController* level = Level(tile.Elevation()))
        level->SetBuildingTile(tile.Position(), ArtAtlas::Tile(variants[static_cast<std::size_t>(index)]));
}

// A null building clears the cell, which is how ClearBuilding works.
void MapController::SetBuilding(GridPos position, int elevation, const ::Building* building) {
    if (GridLevelController* level = Level(elevation))
        level->SetBuildingTile(position, building ? ArtAtlas::Tile(BuildingTileName(*building)) : nullptr);
}

void MapController::OverrideBuildingTile(GridPos position, int elevation, const std::string& tile) {
    if (GridLevelController* level = Level(elevation)) level->SetBuildingTile(position, ArtAtlas::Tile(tile));
}

void MapController::Select(GridPos position, int elevation) {
    const auto& pieces = SelectTiles();
    // Piece 2 goes behind the building and piece 5 in front of it.
    if (GridLevelController* level = Level(elevation)) level->Select(position, pieces[2], pieces[5]);
}

void MapController::Deselect(GridPos position, int elevation) {
    if (GridLevelController* level = Level(elevation)) level->Deselect(position);
}

// Throws where the drawing methods would skip, because there is no position to return for a level
// that does not exist.
Vec3 MapController::GetWorldPosition(GridPos position, int elevation) const {
    GridLevelController* level = Level(elevation);
    if (level == nullptr)
        throw std::out_of_range(fmt::format("(MapController.GetWorldPosition) No grid level {0}", elevation));
    return level->GetWorldPos(position);
}

engine::TileRef MapController::GetTransitionTileAsTile(GridPos position, int elevation, int transitionIndex) const {
    GridLevelController* level = Level(elevation);
    return level ? level->GetTransitionTile(position, transitionIndex) : nullptr;
}

void MapController::Clear() {
    for (GridLevelController* level : gridLevels) level->ClearAll();
}

// Terrain goes first, as SetTerrain clears Transition1 and would wipe the new blends if it came
// later. Shore and coast are worked out last from the explored neighbours.
void MapController::DrawExplored(const MapTile& tile) {
    if (tile.GetData()) SetTerrain(tile.Position(), *tile.GetData(), tile.Elevation());
    RenderFinal(tile);
    // DrawUnexplored puts fog on the ground level, but the cell is cleared on each level, whatever
    // the tile's elevation.
    for (GridLevelController* level : gridLevels) GridLevelController::Put(level->Fog, tile.Position(), nullptr);
    RenderCoast(tile);
}

// Shore and Coast are emptied separately because the level's Clear does not touch them; without
// that, a cell hidden again would still show its coastline.
void MapController::DrawUnexplored(const MapTile& tile, bool frontier) {
    SetTerrainUnexplored(tile.Position(), frontier);
    const GridPos p = tile.Position();
    for (GridLevelController* level : gridLevels) {
        GridLevelController::Put(level->Shore, p, nullptr);
        GridLevelController::Put(level->Coast, p, nullptr);
    }
    // The fog variant comes from the cell's coordinates, and the frontier flag selects between the
    // two kinds of cell.
    if (GridLevelController* ground = Level(0))
        GridLevelController::Put(ground->Fog, p, ArtAtlas::Tile(FogArt::Name(frontier, FogArt::VariantOf(p.x, p.y))));
}

// Judged by the picture, not the type: a record of another type that is drawn with the ocean's
// base tile counts as water too.
bool MapController::IsWater(const MapTile::Data& data) { return TileName(data) == TerrainArt::BaseName("ocean"); }

// A cell has either a shore (water) or a coast (land), so the other layer is cleared in both
// branches; a tile that changed its kind keeps no leftover.
void MapController::RenderCoast(const MapTile& tile) {
    GridLevelController* level = Level(tile.Elevation());
    if (level == nullptr || !tile.GetData()) return;
    const GridPos p = tile.Position();
    const bool water = IsWater(*tile.GetData());
    // "1" where an explored neighbour is of the other kind (land beside water, water beside land).
    std::string ring(8, '0');
    for (int i = 0; i < 8; ++i) {
        const GridPos offset = BlendPatterns::IterateSides[static_cast<std::size_t>(i)];
        const MapTile* n = Map::GetMapTile(GridPos(p.x + offset.x, p.y + offset.y, 0));
        // Unknown and unexplored neighbours stay "0", so a coastline does not give away what lies
        // under the fog. Map::SetExplore calls DrawEdges on explored neighbours later, which
        // brings the ring up to date.
        if (n != nullptr && n->Explored() && n->GetData() && IsWater(*n->GetData()) != water)
            ring[static_cast<std::size_t>(i)] = '1';
    }
    const bool any = ring != "00000000";
    if (water) {
        GridLevelController::Put(level->Coast, p, nullptr);
        GridLevelController::Put(level->Shore, p,
                                 any ? ArtAtlas::Tile(CoastArt::ShoreName(CoastArt::ShorePattern(ring))) : nullptr);
        return;
    }
    GridLevelController::Put(level->Shore, p, nullptr);
    std::string terrain = tile.Type();
    // A type without terrain art of its own borrows the name from its picture: "terrain/sand"
    // loses its first 8 characters and gives "sand". A picture with another prefix gives an empty
    // name.
    if (!TerrainArt::Knows(terrain)) {
        const std::string name = TileName(*tile.GetData());
        terrain = name.rfind("terrain/", 0) == 0 ? name.substr(8) : "";
    }
    // When one of the conditions fails, the Put below gets an empty tile and clears an earlier
    // coast.
    const bool drawn = any && TerrainArt::Knows(terrain) && terrain != "ocean";
    GridLevelController::Put(
        level->Coast, p, drawn ? ArtAtlas::Tile(CoastArt::CoastName(terrain, CoastArt::CoastPattern(ring))) : nullptr);
}

// Redraws the borders alone and leaves terrain, building and fog in place. Both transition layers
// are emptied first because RenderTransitions does not remove a blend that no longer applies.
void MapController::DrawEdges(const MapTile& tile) {
    if (GridLevelController* level = Level(tile.Elevation())) {
        for (engine::TileMap* layer : {level->Transition0, level->Transition1})
            if (layer != nullptr) layer->ClearTile(tile.Position());
    }
    RenderTransitions(&tile);
    RenderCoast(tile);
}

// A tile without a building passes null on and so clears the cell.
void MapController::DrawBuilding(const MapTile& tile) {
    SetBuilding(tile.Position(), tile.Elevation(), tile.Building());
}

void MapController::ClearBuilding(const MapTile& tile) { SetBuilding(tile.Position(), tile.Elevation(), nullptr); }

void MapController::DrawFeature(const MapTile& tile) { RenderNaturalFeature(tile); }

// Writes to the Buildings layer, so it covers the building or feature shown there.
void MapController::DrawOverride(const MapTile& tile, const std::string& tileName) {
    OverrideBuildingTile(tile.Position(), tile.Elevation(), tileName);
}

void MapController::ShowSelection(const MapTile& tile) { Select(tile.Position(), tile.Elevation()); }

void MapController::HideSelection(const MapTile& tile) { Deselect(tile.Position(), tile.Elevation()); }

void MapController::ClearLayers() { Clear(); }

// Throws for a tile whose elevation has no grid level, as GetWorldPosition does.
Vec3 MapController::WorldPosition(const MapTile& tile) { return GetWorldPosition(tile.Position(), tile.Elevation()); }
