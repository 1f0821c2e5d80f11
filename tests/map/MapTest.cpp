// The map model: terrain tiles, bounds, adjacency, selection and its events, explored state and drawing calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "economy/NaturalFeaturesData.h"
#include "map/Map.h"
#include "map/MapPresenter.h"
#include "map/MapTilesData.h"
#include "map/MapUtility.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"

namespace {
// Records every drawing call as "call x,y".
class RecordingPresenter : public MapPresenter {
public:
    // Tests compare this whole list, so an extra, missing or reordered drawing call fails them.
    // They empty it before the step they look at.
    std::vector<std::string> calls;
    // Counts look-ups passed to EvaluateTile, also those answered with null. They are kept out of
    // calls so that a look-up doesn't upset a comparison of drawing calls.
    int evaluations = 0;
    // Null by default, so a missing tile stays missing; a test sets it to let the map find a tile
    // at that one position.
    std::shared_ptr<MapTile> adoptable;

    std::shared_ptr<MapTile> EvaluateTile(GridPos p) override {
        ++evaluations;
        if (adoptable && adoptable->Position() == p) return adoptable;
        return nullptr;
    }
    void DrawExplored(const MapTile& t) override { calls.push_back(Name("explored", t.Position())); }
    void DrawUnexplored(const MapTile& t, bool frontier) override {
        calls.push_back(Name(frontier ? "frontier" : "fog", t.Position()));
    }
    void DrawBuilding(const MapTile& t) override { calls.push_back(Name("building", t.Position())); }
    void ClearBuilding(const MapTile& t) override { calls.push_back(Name("clearbuilding", t.Position())); }
    void DrawFeature(const MapTile& t) override { calls.push_back(Name("feature", t.Position())); }
    void DrawOverride(const MapTile& t, const std::string& tile) override {
        calls.push_back(Name("override:" + tile, t.Position()));
    }
    void ShowSelection(const MapTile& t) override { calls.push_back(Name("show", t.Position())); }
    void HideSelection(const MapTile& t) override { calls.push_back(Name("hide", t.Position())); }
    void ClearLayers() override { calls.push_back("clear"); }
    void PlaySelectSound() override { calls.push_back("select-sound"); }
    void PlayDeselectSound() override { calls.push_back("deselect-sound"); }

    // Leaves z out: selecting the tile at 1,0,0 is recorded as "show 1,0".
    static std::string Name(const std::string& call, GridPos p) {
        return call + " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
};

// Each test gets an emptied map, a recording presenter and a list of the selection events. The
// static state of Map, Exploration and Researches is cleared before and after, so that tests don't
// depend on their order.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Map::ClearAll();
        Exploration::ClearAll();
        Researches::ClearAll();
        Map::SetPresenter(&presenter);
        Map::SelectionChangedEvent.Add(this, [this](const Map::SelectionEventArgs& e) { events.push_back(e); });
    }
    void TearDown() override {
        // Detached first, because the map was given the address of a member that dies with the
        // fixture. The clearing that follows then has no recorder to draw into.
        Map::SetPresenter(nullptr);
        Map::ClearAll();
        Exploration::ClearAll();
        Researches::ClearAll();
    }
    // A 5 x 5 block of grass around the origin with the centre explored.
    void SmallIsland() {
        // The loops insert -2,-2 first, and the check of RenderFinalWorld's order relies on that.
        for (int x = -2; x <= 2; ++x)
            for (int y = -2; y <= 2; ++y) Map::SetTerrainTile(GridPos{x, y, 0}, "grass", 0);
        Exploration::ForceExplore(GridPos{0, 0, 0});
        // Drops whatever the setup recorded, so a test's expected calls start with its own first
        // step.
        presenter.calls.clear();
    }

    RecordingPresenter presenter;
    std::vector<Map::SelectionEventArgs> events;
};

// Supplies an address to pass as a Building pointer where only the pointer's identity is compared.
// No Building lies behind it, so nothing may be read through the cast pointer.
class FakeBuilding {};
} // namespace

TEST_F(MapTest, SetTerrainTileBoundsTypesAndOverwrite) {
    // Coordinates run from -25 to 25 inclusive, so 26 and -26 are the first ones outside. A
    // refused position or an unknown type gives null and leaves no tile behind.
    EXPECT_EQ(Map::SetTerrainTile(GridPos{26, 0, 0}, "grass", 0), nullptr);
    EXPECT_EQ(Map::SetTerrainTile(GridPos{0, -26, 0}, "grass", 0), nullptr);
    EXPECT_EQ(Map::SetTerrainTile(GridPos{0, 0, 0}, "lava", 0), nullptr);
    EXPECT_EQ(Map::TileCount(), 0u);

    MapTile* corner = Map::SetTerrainTile(GridPos{-25, 25, 0}, "sand", 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->Type(), "sand");
    EXPECT_EQ(corner->Name(), "Sand");
    EXPECT_FALSE(corner->Explored());
    EXPECT_EQ(Map::GetMapTile(GridPos{-25, 25, 0}), corner);

    Map::SetTerrainTile(GridPos{1, 1, 0}, "grass", 0);
    // Overwriting keeps the new tile in the old tile's place in the enumeration.
    MapTile* replaced = Map::SetTerrainTile(GridPos{-25, 25, 0}, "stone", 0);
    ASSERT_NE(replaced, nullptr);
    // The corner and 1,1: overwriting the corner adds no third tile.
    EXPECT_EQ(Map::TileCount(), 2u);
    EXPECT_EQ(Map::Tiles()[0]->Type(), "stone");
    EXPECT_EQ(Map::GetMapTile(GridPos{-25, 25, 0})->Type(), "stone");

    // Only x and y are bounded, so a z of 7 passes.
    EXPECT_TRUE(Map::WithinBounds(GridPos{25, -25, 7}));
    EXPECT_FALSE(Map::WithinBounds(GridPos{25, 26, 0}));
    EXPECT_FALSE(Map::WithinBounds(GridPos{-26, 0, 0}));
    EXPECT_TRUE(presenter.calls.empty()) << "nothing is drawn before the scene is initialised";
    EXPECT_GT(presenter.evaluations, 0) << "look-ups of missing tiles ask the presenter";
}

TEST_F(MapTest, AdjacencyOrder) {
    const auto p = MapUtility::GetPositionsAdjacent(GridPos{3, 4, 0});
    // The order is fixed: y + 1, x + 1, y - 1, x - 1. An index therefore stands for a direction,
    // and the frontier drawing checked further down follows the same order.
    EXPECT_EQ(p[0], (GridPos{3, 5, 0}));
    EXPECT_EQ(p[1], (GridPos{4, 4, 0}));
    EXPECT_EQ(p[2], (GridPos{3, 3, 0}));
    EXPECT_EQ(p[3], (GridPos{2, 4, 0}));
    EXPECT_EQ(MapUtility::GetPositionsAdjacent(GridPos{0, 0, 2})[0], (GridPos{0, 1, 2})) << "z is kept";

    Map::SetTerrainTile(GridPos{4, 4, 0}, "grass", 0);
    Map::SetTerrainTile(GridPos{2, 4, 0}, "sand", 0);
    // A missing neighbour leaves null in its own slot instead of shortening the result, so an
    // index keeps its direction. Only 4,4 and 2,4 exist here, at indices 1 and 3.
    const auto tiles = MapUtility::GetMapTilesAdjacent(GridPos{3, 4, 0});
    EXPECT_EQ(tiles[0], nullptr);
    EXPECT_EQ(tiles[1]->Type(), "grass");
    EXPECT_EQ(tiles[2], nullptr);
    EXPECT_EQ(tiles[3]->Type(), "sand");
}

// Follows the selection through selecting, toggling off, a refused position, a move and clearing.
// The events are never emptied, so each index counts on from the steps before, while the drawing
// calls are emptied before a step is compared.
TEST_F(MapTest, SelectionToggleAndEvents) {
    SmallIsland();
    // Selecting an explored tile.
    MapTile* first = Map::Select(GridPos{0, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Map::Selected(), first);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Position, (GridPos{0, 0, 0}));
    EXPECT_FALSE(events[0].Deselect);
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"select-sound", "show 0,0"}));

    // The same tile again deselects it: one event with Deselect true.
    presenter.calls.clear();
    EXPECT_EQ(Map::Select(GridPos{0, 0, 0}), nullptr);
    EXPECT_EQ(Map::Selected(), nullptr);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[1].Deselect);
    EXPECT_EQ(events[1].Position, (GridPos{0, 0, 0}));
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"hide 0,0", "deselect-sound"}));

    // An unexplored, non-explorable position: none, the deselect sound and an event for that position.
    presenter.calls.clear();
    // Scouting isn't complete, and 2,2 touches no explored tile in any case. Nothing was selected
    // before, so no hide call accompanies the sound.
    EXPECT_EQ(Map::Select(GridPos{2, 2, 0}), nullptr);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[2].Deselect);
    EXPECT_EQ(events[2].Position, (GridPos{2, 2, 0}));
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"deselect-sound"}));

    // With scouting the fringe is explorable: selecting another tile moves the selection with one event.
    Researches::SetComplete("scouting", true);
    // Selecting 0,0 again raises the fourth event, which makes the move to 1,0 the fifth, at index
    // 4.
    Map::Select(GridPos{0, 0, 0});
    presenter.calls.clear();
    MapTile* next = Map::Select(GridPos{1, 0, 0});
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4].Position, (GridPos{1, 0, 0}));
    EXPECT_FALSE(events[4].Deselect);
    // The old tile is hidden before the new one is shown. A move has no deselect sound, and no
    // separate deselect event for 0,0.
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"hide 0,0", "select-sound", "show 1,0"}));

    // ClearSelection raises only when asked; setting none clears silently.
    Map::ClearSelection(true);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[5].Position, (GridPos{1, 0, 0}));
    EXPECT_TRUE(events[5].Deselect);
    Map::ClearSelection(true);
    EXPECT_EQ(events.size(), 6u) << "nothing was selected";
    Map::SetSelected(Map::GetMapTile(GridPos{0, 0, 0}));
    EXPECT_EQ(Map::Selected()->Position(), (GridPos{0, 0, 0}));
    Map::SetSelected(nullptr);
    EXPECT_EQ(Map::Selected(), nullptr);
    // The seventh event comes from SetSelected with the tile at 0,0; setting null added none.
    EXPECT_EQ(events.size(), 7u);
}

TEST_F(MapTest, SelectionSurvivesResetAndResetClearsHandlersOnRequest) {
    SmallIsland();
    Map::Select(GridPos{0, 0, 0});
    Map::Reset(false);
    EXPECT_EQ(Map::TileCount(), 0u);
    ASSERT_NE(Map::Selected(), nullptr) << "Reset keeps the selection";
    // The position is read from the selected tile after the map has dropped its tiles, so the
    // selection must keep its tile alive without the map's table.
    EXPECT_EQ(Map::Selected()->Position(), (GridPos{0, 0, 0}));
    EXPECT_EQ(presenter.calls.back(), "clear");
    EXPECT_TRUE(Map::SelectionChangedEvent.HasHandlers());
    // The argument decides whether the handlers go: false kept them above, true removes them.
    Map::Reset(true);
    EXPECT_FALSE(Map::SelectionChangedEvent.HasHandlers());
}

TEST_F(MapTest, DrawingOnceTheSceneIsInitialised) {
    SmallIsland();
    // Switching drawing on doesn't draw the tiles already present: the first comparison below
    // holds just the two overwrites that follow.
    Map::SetSceneInitialized(true);
    Researches::SetComplete("scouting", true);

    Map::SetTerrainTile(GridPos{-2, -2, 0}, "stone", 0);
    Map::SetTerrainTile(GridPos{0, 1, 0}, "dirt", 0);
    // 0,1 borders the explored 0,0 and scouting is complete, so it is drawn as frontier. -2,-2
    // touches nothing explored and gets plain fog.
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"fog -2,-2", "frontier 0,1"}));

    // Exploring draws the tile and, as frontier, its explorable neighbours.
    presenter.calls.clear();
    Exploration::ForceExplore(GridPos{1, 0, 0});
    // The neighbours come in adjacency order: up, right, down. The fourth, 0,0, is already
    // explored and is left out.
    EXPECT_EQ(presenter.calls,
              (std::vector<std::string>{"explored 1,0", "frontier 1,1", "frontier 2,0", "frontier 1,-1"}));

    presenter.calls.clear();
    FakeBuilding building;
    auto* b = reinterpret_cast<Building*>(&building);
    Map::AddBuilding(b, GridPos{1, 0, 0});
    EXPECT_EQ(Map::GetBuilding(GridPos{1, 0, 0}), b);
    EXPECT_EQ(Map::GetBuilding(GridPos{9, 9, 0}), nullptr);
    // Set while the building stands, the forest isn't drawn yet; its drawing call comes only after
    // the building is cleared.
    Map::GetMapTile(GridPos{1, 0, 0})->SetNaturalFeature(NaturalFeaturesData::GetData("forest"));
    EXPECT_TRUE(Map::RemoveBuilding(GridPos{1, 0, 0}));
    EXPECT_FALSE(Map::RemoveBuilding(GridPos{1, 0, 0}));
    // Unlike the overload that takes just a position, this one doesn't report whether a building
    // was there. Neither repeated removal draws anything, so the list below has only the first
    // removal's calls.
    EXPECT_TRUE(Map::RemoveBuilding(b, GridPos{1, 0, 0})) << "true even when the tile had no building";
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"building 1,0", "clearbuilding 1,0", "feature 1,0"}));

    presenter.calls.clear();
    Map::OverrideTile(GridPos{0, 0, 0}, "scaffold");
    Map::OverrideTile(GridPos{0, 0, 0}, "");
    // An empty tile name reaches the presenter like any other, as the second entry here.
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"override:scaffold 0,0", "override: 0,0"}));

    presenter.calls.clear();
    Map::RefreshFringeTiles();
    // The explored tiles 0,0 and 1,0 have six unexplored neighbours between them, so six tiles are
    // redrawn.
    EXPECT_EQ(presenter.calls.size(), Exploration::Fringe().size());

    // The whole world: every tile in insertion order, explored ones with their building.
    Map::AddBuilding(b, GridPos{0, 0, 0});
    presenter.calls.clear();
    Map::RenderFinalWorld();
    // One call for each of the 25 tiles and one for the building on 0,0, 26 in all. The forest on
    // 1,0 adds no call of its own.
    EXPECT_EQ(presenter.calls.size(), Map::TileCount() + 1);
    // -2,-2 was inserted first and kept that place when stone replaced its grass.
    EXPECT_EQ(presenter.calls[0], "fog -2,-2");
    EXPECT_NE(std::find(presenter.calls.begin(), presenter.calls.end(), "building 0,0"), presenter.calls.end());

    // Unexploring redraws the tile under fog.
    presenter.calls.clear();
    // 1,0 borders the explored 0,0, yet it isn't drawn as frontier: exploring it took it out of
    // the fringe, and SetExplore doesn't put it back.
    Map::SetExplore(GridPos{1, 0, 0}, false);
    EXPECT_FALSE(Map::GetMapTile(GridPos{1, 0, 0})->Explored());
    EXPECT_EQ(presenter.calls, (std::vector<std::string>{"fog 1,0"})) << "not in the fringe: plain fog";
    // 20,20 is within bounds but has no tile, so the call has nothing to mark and must not create
    // one.
    Map::SetExplore(GridPos{20, 20, 0}, true);
    EXPECT_EQ(Map::GetMapTile(GridPos{20, 20, 0}), nullptr) << "no tile is made by SetExplore";
}

TEST_F(MapTest, AdoptsTilesThePresenterDrew) {
    presenter.adoptable = std::make_shared<MapTile>("grass", GridPos{5, 5, 0}, 0);
    // The map has no tile at 5,5, so the look-up falls through to the presenter's EvaluateTile and
    // the map stores what it returns. The next check requires the same object, not a copy.
    MapTile* adopted = Map::GetMapTile(GridPos{5, 5, 0});
    EXPECT_EQ(adopted, presenter.adoptable.get());
    EXPECT_EQ(Map::TileCount(), 1u);
    presenter.calls.clear();
    EXPECT_EQ(Map::GetMapTile(GridPos{5, 5, 0}), adopted);
    EXPECT_TRUE(presenter.calls.empty()) << "an adopted tile is kept";
    EXPECT_EQ(Map::GetWorldPosition(*adopted), (Vec3{0.0f, 2.5f, 0.0f}));
}

TEST(MapTilesData, RecordsAndDataErrors) {
    // After ClearAll the table is filled again on demand: the look-ups below find their records
    // without a call to Load.
    MapTilesData::ClearAll();
    for (const char* type : {"ocean", "sand", "grass", "dirt", "stone"})
        ASSERT_NE(MapTilesData::GetMapTileData(type), nullptr) << type;
    EXPECT_EQ(MapTilesData::GetMapTileData("lava"), nullptr);
    EXPECT_EQ(MapTilesData::GetMapTileDataByTile(""), nullptr);

    MapTile::Data a;
    a.type = "a";
    a.name = "A";
    a.tile = "tile_a";
    a.tileSprite = "sprite_a";
    // Both records share tile_a and sprite_a, but only b has a base tile of its own. That covers
    // the shared tile look-up and the fallback from a missing base to the tile itself.
    MapTile::Data b = a;
    b.type = "b";
    b.baseTile = "base_b";
    MapTilesData::SetAll({a, b});
    EXPECT_EQ(MapTilesData::GetMapTileDataByTile("tile_a")->Type(), "a") << "the first record with a tile owns it";
    EXPECT_EQ(MapTilesData::GetMapTileData("a")->BaseTile(), "tile_a");
    EXPECT_EQ(MapTilesData::GetMapTileData("a")->BaseTileSprite(), "sprite_a");
    EXPECT_EQ(MapTilesData::GetMapTileData("b")->BaseTile(), "base_b");
    // A tile built from just a type name takes its underground from that type's record: the tile
    // from b's own base, the sprite from the fallback.
    const MapTile tile("b", GridPos{0, 0, 0}, 0);
    EXPECT_EQ(tile.Underground(), "base_b");
    EXPECT_EQ(tile.UndergroundSprite(), "sprite_a");
    // A repeated type is refused with an exception rather than the later record replacing the
    // earlier.
    EXPECT_THROW(MapTilesData::SetAll({a, a}), std::runtime_error);

    const auto folder = std::filesystem::temp_directory_path() / "skerry_map_data_test";
    std::filesystem::create_directories(folder);
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before Load opens it. Each call overwrites the same file.
    const auto write = [&](const std::string& text) {
        std::ofstream(folder / "terrain.json") << text;
        return (folder / "terrain.json").string();
    };
    // Turns the outcome into text, so that a message and a successful load can both be checked as
    // strings.
    const auto errorOf = [](const std::string& path) -> std::string {
        try {
            MapTilesData::Load(path);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(no error)";
    };
    // The message has the file's name without its folder, and records are counted from 0, so the
    // second one is "terrain 1".
    EXPECT_EQ(errorOf(write(R"({"terrain": [{"type": "x", "name": "X", "transitionLevel": 0},
                                            {"type": "x", "name": "Y", "transitionLevel": 1}]})")),
              "terrain.json: terrain 1 (\"x\"): the type is defined twice");
    EXPECT_NE(errorOf(write(R"({"terrain": [{"type": "x", "transitionLevel": 0}]})")).find("terrain.json: terrain 0: "),
              std::string::npos);
    // A transitionTiles list with one entry is refused because 46 are expected, while the last
    // case below loads without the list.
    EXPECT_NE(
        errorOf(write(R"({"terrain": [{"type": "x", "name": "X", "transitionLevel": 0, "transitionTiles": ["a"]}]})"))
            .find("expected 46"),
        std::string::npos);
    EXPECT_NE(errorOf(write("{ not json")).find("terrain.json: not valid JSON"), std::string::npos);
    EXPECT_EQ(errorOf(write(R"({"terrain": [{"type": "x", "name": "X", "transitionLevel": 2}]})")), "(no error)");
    EXPECT_EQ(MapTilesData::GetMapTileData("x")->TransitionLevel(), 2);
    std::filesystem::remove_all(folder);
    // Drops the record loaded from the temporary file, so that later tests get the usual terrain
    // table.
    MapTilesData::ClearAll();
}

TEST(NaturalFeaturesData, TableAndErrors) {
    NaturalFeaturesData::ClearAll();
    for (const char* type : {"forest", "mountain", "deposit", "ocean deposit"}) {
        const auto feature = NaturalFeaturesData::GetData(type);
        ASSERT_NE(feature, nullptr) << type;
        EXPECT_FALSE(feature->DefaultTileVariants().empty());
        EXPECT_FALSE(feature->DisplayName().empty());
    }
    EXPECT_EQ(NaturalFeaturesData::GetData("volcano"), nullptr);
    NaturalFeature f;
    f.type = "rock";
    EXPECT_THROW(NaturalFeaturesData::SetAll({f, f}), std::runtime_error);
    // SetAll replaces the table instead of adding to it, so one feature remains where there were
    // four.
    NaturalFeaturesData::SetAll({f});
    EXPECT_EQ(NaturalFeaturesData::NaturalFeaturesList().size(), 1u);
    NaturalFeaturesData::ClearAll();
    EXPECT_EQ(NaturalFeaturesData::NaturalFeaturesList().size(), 4u) << "read again from the data folder";
}
