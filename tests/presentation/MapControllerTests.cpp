// Drawing the map model on the tile-map layers: terrain by level, blends, fog, features, selection.
#include <gtest/gtest.h>

#include <set>

#include "PresentationFixture.h"
#include "assets/FogArt.h"
#include "economy/Building.h"
#include "economy/NaturalFeaturesData.h"
#include "engine/SceneObject.h"
#include "map/BlendPatterns.h"
#include "map/MarkedTileController.h"
#include "progression/Researches.h"
#include "worldgen/World.h"

namespace {

// Sets the explored flag on the model tile directly, so the tests that use it call DrawExplored
// themselves. A cell without a tile gives null, and callers dereference the result, so the terrain
// must be laid first.
MapTile* Explored(GridPos p) {
    MapTile* tile = Map::GetMapTile(p);
    if (tile) tile->SetExplored(true);
    return tile;
}

// One centre cell with some of its ring laid, and the tile names expected on its two transition
// layers. An empty name means that the layer shows nothing there.
struct BlendCase {
    std::string name;
    std::string centre;
    std::vector<std::pair<int, std::string>> neighbours; // ring direction, terrain
    std::string transition0;
    std::string transition1;
};

// The cases pin down three things: which neighbours give a blend at all, which transition layer it
// goes to, and which pattern it gets after the corner rule.
TEST(MapController, BlendTileAndLayerByTransitionLevel) {
    const std::vector<BlendCase> cases{
        {"edge 1 only", "grass", {{1, "stone"}}, "", "blend/stone/01000000"},
        {"corner beside its edge is dropped", "grass", {{1, "stone"}, {0, "stone"}}, "", "blend/stone/01000000"},
        {"free corner", "grass", {{0, "stone"}}, "", "blend/stone/10000000"},
        {"all four edges",
         "sand",
         {{1, "grass"}, {3, "grass"}, {5, "grass"}, {7, "grass"}},
         "",
         "blend/grass/01010101"},
        {"two terrains on one layer: the later one met stays",
         "sand",
         {{1, "stone"}, {5, "grass"}},
         "",
         "blend/grass/00000100"},
        {"same terrain draws nothing", "grass", {{1, "grass"}, {3, "grass"}}, "", ""},
        {"lower rank draws nothing", "grass", {{1, "sand"}, {3, "ocean"}}, "", ""},
        {"transition level 2 draws nothing", "sand", {{1, "dirt"}}, "", ""},
        {"transition level 0 goes to Transition0", "shallows", {{7, "ocean"}}, "blend/ocean/00000001", ""},
        {"ocean cells never receive blends", "ocean", {{1, "sand"}, {3, "stone"}}, "", ""},
    };
    for (const BlendCase& c : cases) {
        PresentationFixture f;
        Map::SetTerrainTile(GridPos(0, 0, 0), c.centre, 0);
        // The centre is at the origin, so a ring offset is itself the neighbour's position.
        // Neighbours are marked explored because fogged ones add nothing to a blend.
        for (const auto& [direction, terrain] : c.neighbours)
            Explored(Map::SetTerrainTile(BlendPatterns::IterateSides[static_cast<std::size_t>(direction)], terrain, 0)
                         ->Position());
        // The centre is drawn last: its blends are worked out from the neighbours, which must be
        // laid and explored by then.
        f.controller->DrawExplored(*Explored(GridPos(0, 0, 0)));
        EXPECT_EQ(f.At(f.Level().Terrain, GridPos(0, 0)),
                  c.centre == "shallows" ? "terrain/ocean" : "terrain/" + c.centre)
            << c.name;
        EXPECT_EQ(f.At(f.Level().Transition0, GridPos(0, 0)), c.transition0) << c.name;
        EXPECT_EQ(f.At(f.Level().Transition1, GridPos(0, 0)), c.transition1) << c.name;
    }
}

TEST(MapController, BlendsNeverShowTheTerrainOfAFoggedNeighbour) {
    PresentationFixture f;
    // With this set, the ForceExplore calls below are enough to bring the layers up to date, and
    // the test never calls DrawExplored. The flag is static state of the map, so it is put back at
    // the end.
    Map::SetSceneInitialized(true);
    // Grass with stone on two sides (directions 1 and 7) and in the corner between them (0).
    f.Lay({"tt", "gt"});
    Exploration::ForceExplore(GridPos(0, 0, 0));
    ASSERT_TRUE(Map::GetMapTile(GridPos(0, 0, 0))->Explored());
    ASSERT_FALSE(Map::GetMapTile(GridPos(1, 0, 0))->Explored());
    EXPECT_EQ(f.At(f.Level().Transition1, GridPos(0, 0)), "");
    EXPECT_EQ(f.At(f.Level().Transition0, GridPos(0, 0)), "");
    // Each neighbour explored in turn adds its side to the explored cell's blend.
    Exploration::ForceExplore(GridPos(1, 1, 0));
    EXPECT_EQ(f.At(f.Level().Transition1, GridPos(0, 0)), "blend/stone/10000000");
    Exploration::ForceExplore(GridPos(1, 0, 0));
    // Cell (1, 1) is still explored, but its corner 0 now lies beside the set edge 1 and is
    // dropped: the pattern goes from "10000000" to "01000000", not to "11000000".
    EXPECT_EQ(f.At(f.Level().Transition1, GridPos(0, 0)), "blend/stone/01000000");
    Exploration::ForceExplore(GridPos(0, 1, 0));
    // Edges 1 and 7 are both set now, and the corner between them stays dropped.
    EXPECT_EQ(f.At(f.Level().Transition1, GridPos(0, 0)), "blend/stone/01000001");
    Map::SetSceneInitialized(false);
}

TEST(MapController, CoastsAndCloudsFollowWhatIsExplored) {
    PresentationFixture f;
    Map::SetSceneInitialized(true);
    // A grass cell with the sea all round; only the grass is explored at first.
    f.Lay({"ooo", "ogo", "ooo"}, -1, -1);
    // Draws the unexplored cells too, so the clouds are there to be checked before anything is
    // explored.
    Map::RenderFinalWorld();
    // A search with rfind from position 0 matches only a prefix, so the check accepts whichever
    // cloud variant the cell has.
    EXPECT_EQ(f.At(f.Level().Fog, GridPos(-1, 0)).rfind("cloud/far/", 0), 0u);
    Exploration::ForceExplore(GridPos(0, 0, 0));
    EXPECT_EQ(f.At(f.Level().Fog, GridPos(0, 0)), "");
    // Fogged water shows no coast: the grass cell does not tell what lies beside it.
    EXPECT_EQ(f.At(f.Level().Coast, GridPos(0, 0)), "");
    // The sea in direction 5 (lower left) explored: a rim and cliff on that side, shallows on the water.
    Exploration::ForceExplore(GridPos(-1, 0, 0));
    EXPECT_EQ(f.At(f.Level().Coast, GridPos(0, 0)), "coast/grass/00000100");
    // The same border seen from the water: land lies in the opposite direction, (5 + 4) % 8 = 1,
    // so character 1 is set here where the coast has character 5.
    EXPECT_EQ(f.At(f.Level().Shore, GridPos(-1, 0)), "shore/01000000");
    EXPECT_EQ(f.At(f.Level().Fog, GridPos(-1, 0)), "");
    // The corner below (direction 4) explored too: kept beside the set side, it tells the cliff runs on.
    Exploration::ForceExplore(GridPos(-1, -1, 0));
    // Coast patterns do not follow the blends' corner rule, which would drop corner 4 beside edge
    // 5 and leave "00000100".
    EXPECT_EQ(f.At(f.Level().Coast, GridPos(0, 0)), "coast/grass/00001100");
    // This water cell touches the grass by a corner alone, in direction 0 as seen from the water.
    EXPECT_EQ(f.At(f.Level().Shore, GridPos(-1, -1)), "shore/10000000");
    // Fog again clears the coast layers of the cell and brings its cloud back.
    f.controller->DrawUnexplored(*Map::GetMapTile(GridPos(-1, 0, 0)), true);
    EXPECT_EQ(f.At(f.Level().Shore, GridPos(-1, 0)), "");
    // The second argument of DrawUnexplored picks the frontier cloud over the far one. The variant
    // follows from the cell's position, so the expected name can be worked out here.
    EXPECT_EQ(f.At(f.Level().Fog, GridPos(-1, 0)), "cloud/frontier/" + std::to_string(FogArt::VariantOf(-1, 0)));
    Map::SetSceneInitialized(false);
}

// Two levels are made, 0 and 1. A raised cell is drawn on both: its own terrain on the upper level
// and a base tile on the level below, which is also what lower neighbours blend with.
TEST(MapController, TerrainOnItsLevelAndBaseTilesBelow) {
    PresentationFixture f(2);
    MapTile* high = Map::SetTerrainTile(GridPos(2, 2, 0), "highland", 1);
    ASSERT_NE(high, nullptr);
    f.controller->DrawExplored(*Explored(GridPos(2, 2, 0)));
    EXPECT_EQ(f.At(f.Level(1).Terrain, GridPos(2, 2)), "terrain/grass");
    EXPECT_EQ(f.At(f.Level(0).Terrain, GridPos(2, 2)), "terrain/stone");

    // A lower neighbour is blended with the base terrain of the raised one.
    Map::SetTerrainTile(GridPos(1, 2, 0), "sand", 0); // the raised cell lies in direction 1
    f.controller->DrawExplored(*Explored(GridPos(1, 2, 0)));
    EXPECT_EQ(f.At(f.Level(0).Transition1, GridPos(1, 2)), "blend/stone/01000000");

    // Drawn again at elevation 0, the upper level loses its terrain.
    f.controller->SetTerrain(GridPos(2, 2, 0), "grass", 0);
    // Lowering a cell has to clear the level above as well as draw the new one, else the old grass
    // would stay over it.
    EXPECT_EQ(f.At(f.Level(1).Terrain, GridPos(2, 2)), "");
    EXPECT_EQ(f.At(f.Level(0).Terrain, GridPos(2, 2)), "terrain/grass");

    // The level does not move the position: level 1 gives the plain cell centre.
    EXPECT_EQ(f.controller->GetWorldPosition(GridPos(2, 2, 0), 1), engine::TileMap::CellCenter(GridPos(2, 2, 0)));
    // Valid levels run from 0 to 1 here, so 2 is the first one out of range and must throw rather
    // than read past the levels.
    EXPECT_THROW(f.controller->GetWorldPosition(GridPos(2, 2, 0), 2), std::out_of_range);
}

TEST(MapController, FogClearsFeaturesAndBuildingsButTerrainKeepsTransition0) {
    PresentationFixture f;
    NaturalFeature forest;
    forest.type = "forest";
    forest.seedIndex = 11;
    forest.defaultTileVariants = {"forest_0", "forest_1", "forest_2"};
    // The feature table is static and shared between tests, so this one fills it with a single
    // forest and clears it again at the end.
    NaturalFeaturesData::SetAll({forest});
    MapTile* tile = Map::SetTerrainTile(GridPos(3, 3, 0), "shallows", 0);
    // (3, 4) lies at offset (0, 1) from the cell under test, which is direction 7, hence the last
    // character of "00000001" below.
    Explored(Map::SetTerrainTile(GridPos(3, 4, 0), "ocean", 0)->Position());
    tile->SetNaturalFeature(NaturalFeaturesData::GetData("forest"));
    f.controller->DrawExplored(*Explored(GridPos(3, 3, 0)));
    // Which of the three variants is shown depends on the cell and the seed, so only the start of
    // the name is checked.
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(3, 3)).rfind("forest_", 0), 0u);
    EXPECT_EQ(f.At(f.Level().Transition0, GridPos(3, 3)), "blend/ocean/00000001");

    // The tile is still flagged as explored here: DrawUnexplored draws fog because it is called,
    // whatever the flag says. False gives the far fog, true the frontier fog.
    f.controller->DrawUnexplored(*tile, false);
    EXPECT_EQ(f.At(f.Level().Terrain, GridPos(3, 3)), "fog/far");
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(3, 3)), "");
    f.controller->DrawUnexplored(*tile, true);
    EXPECT_EQ(f.At(f.Level().Terrain, GridPos(3, 3)), "fog/frontier");
    // Transition0 is left as it was by fog and by terrain drawing alike.
    EXPECT_EQ(f.At(f.Level().Transition0, GridPos(3, 3)), "blend/ocean/00000001");
    // Sand with no redraw of the blends: SetTerrain changes the terrain layer and leaves the old
    // ocean blend standing. Code that needs the blends renewed cannot rely on it.
    f.controller->SetTerrain(GridPos(3, 3, 0), "sand", 0);
    EXPECT_EQ(f.At(f.Level().Transition0, GridPos(3, 3)), "blend/ocean/00000001");
    NaturalFeaturesData::ClearAll();
}

TEST(MapController, SelectionHighlightAndAdoptionOfDrawnTiles) {
    PresentationFixture f;
    Map::SetSceneInitialized(true);
    Map::SetTerrainTile(GridPos(0, 0, 0), "grass", 0);
    Exploration::ForceExplore(GridPos(0, 0, 0));
    ASSERT_NE(Map::Select(GridPos(0, 0, 0)), nullptr);
    // The outline is split in two pieces on separate layers, one for the back sides and one for
    // the front sides, so both must be set and cleared together.
    EXPECT_EQ(f.At(f.Level().BackSelect, GridPos(0, 0)), "select/northeast");
    EXPECT_EQ(f.At(f.Level().FrontSelect, GridPos(0, 0)), "select/southwest");
    // Selecting the selected cell again takes the selection off. Null here means that nothing is
    // selected now, not that the cell is missing.
    EXPECT_EQ(Map::Select(GridPos(0, 0, 0)), nullptr);
    EXPECT_EQ(f.At(f.Level().BackSelect, GridPos(0, 0)), "");
    EXPECT_EQ(f.At(f.Level().FrontSelect, GridPos(0, 0)), "");

    // A terrain tile drawn without a model tile is adopted by the model.
    f.Level().SetTerrainTile(GridPos(5, 5, 0), ArtAtlas::Tile("terrain/sand"));
    // No SetTerrainTile of the model was called for this cell. The lookup still returns a tile,
    // with its type taken from the drawn tile's name: "terrain/sand" gives "sand".
    MapTile* adopted = Map::GetMapTile(GridPos(5, 5, 0));
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(adopted->Type(), "sand");
    EXPECT_EQ(adopted->Elevation(), 0);
    // Nothing was drawn at this cell, so there is nothing to adopt and the lookup stays null.
    EXPECT_EQ(Map::GetMapTile(GridPos(6, 6, 0)), nullptr);
}

TEST(MapController, FeatureVariantIsFixedPerCellAndSeed) {
    NaturalFeature forest;
    forest.type = "forest";
    forest.seedIndex = 11;
    forest.defaultTileVariants = {"forest_0", "forest_1", "forest_2"};
    // Generates a world from the seed and reads the variant index of 21 cells, x from -10 to 10 on
    // the row y = 3. The world is cleared before and after, so no run sees the one before it.
    auto indices = [&](std::uint32_t seed) {
        PresentationFixture f;
        World::ClearAll();
        World::Generate(seed);
        std::vector<int> values;
        for (int x = -10; x <= 10; ++x)
            values.push_back(MapController::GetNaturalFeatureVariantIndex(GridPos(x, 3, 0), forest));
        World::ClearAll();
        return values;
    };
    const auto first = indices(4242);
    EXPECT_EQ(indices(4242), first);
    // This would fail if the index came from the position alone and ignored the world's seed.
    EXPECT_NE(indices(4243), first);
    std::set<int> seen(first.begin(), first.end());
    EXPECT_GT(seen.size(), 1u);
    // The index picks from defaultTileVariants, which has three names, so it must stay within 0 to
    // 2.
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
    }
}

} // namespace

namespace {

TEST(MapController, BuildingsDrawTheirTableTileAndRemovingOneBringsTheFeatureBack) {
    PresentationFixture f;
    Map::SetSceneInitialized(true);
    NaturalFeature forest;
    forest.type = "forest";
    forest.seedIndex = 11;
    // With a single variant the picture's name is certain, and the checks below can compare it
    // exactly.
    forest.defaultTileVariants = {"forest_0"};
    NaturalFeaturesData::SetAll({forest});
    MapTile* tile = Map::SetTerrainTile(GridPos(1, 1, 0), "grass", 0);
    tile->SetNaturalFeature(NaturalFeaturesData::GetData("forest"));
    Exploration::ForceExplore(GridPos(1, 1, 0));
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(1, 1)), "forest_0");
    // The game's own table: "lumber camp" is drawn with its tile name "lumber_camp".
    Building camp("lumber camp", GridPos(1, 1, 0));
    // Stops the test when the type is not in the buildings table, since the lines below
    // dereference the properties.
    ASSERT_NE(camp.Properties(), nullptr);
    // The map is handed the address of a local object, so the building is removed again while camp
    // still exists.
    Map::AddBuilding(&camp, GridPos(1, 1, 0));
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(1, 1)), camp.Properties()->Tile);
    EXPECT_TRUE(ArtAtlas::Tile(camp.Properties()->Tile));
    EXPECT_TRUE(Map::RemoveBuilding(GridPos(1, 1, 0)));
    // The feature stayed on the model tile under the building, so the removal can draw it again.
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(1, 1)), "forest_0");
    // An override tile replaces whatever the building layer shows; none clears it.
    Map::OverrideTile(GridPos(1, 1, 0), "launch pad empty");
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(1, 1)), "launch pad empty");
    Map::OverrideTile(GridPos(1, 1, 0), "");
    // Unlike removing a building, an empty override does not bring the forest back, though the
    // tile still has it.
    EXPECT_EQ(f.At(f.Level().Buildings, GridPos(1, 1)), "");
    NaturalFeaturesData::ClearAll();
}

// The marker stands at x = 2 and exploring comes nearer from x = 0. With x = 0 explored, only x =
// 1 is next to explored land. Once x = 1 is explored too, the marked cell is explorable and the
// highlight goes.
TEST(MarkedTileController, HighlightShowsOnlyOverCellsNeitherExploredNorExplorable) {
    PresentationFixture f;
    Map::SetSceneInitialized(true);
    for (int x = 0; x <= 2; ++x) Map::SetTerrainTile(GridPos(x, 0, 0), "grass", 0);
    // Research state is static, so it is set back at the end of the test.
    Researches::SetComplete("scouting", true);
    auto& marker = MarkedTileController::Create(f.controller->Object(), GridPos(2, 0, 0));
    ASSERT_NE(marker.highlightSprite, nullptr);
    EXPECT_TRUE(marker.highlightSprite->ActiveSelf());
    Exploration::ForceExplore(GridPos(0, 0, 0));
    // The test asks for the refresh itself after exploring; the marker's state is read only after
    // that call.
    marker.UpdateHighlight();
    EXPECT_TRUE(marker.highlightSprite->ActiveSelf()); // still two cells away
    Exploration::ForceExplore(GridPos(1, 0, 0));
    marker.UpdateHighlight();
    EXPECT_FALSE(marker.highlightSprite->ActiveSelf()); // explorable now
    Exploration::ForceExplore(GridPos(2, 0, 0));
    // Setting the position, even to the cell it already has, must not bring the highlight back
    // over an explored cell.
    marker.SetMapPosition(GridPos(2, 0, 0));
    EXPECT_FALSE(marker.highlightSprite->ActiveSelf());
    Researches::SetComplete("scouting", false);
}

} // namespace
