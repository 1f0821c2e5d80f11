// A small scene for presentation tests: a map controller with its grid levels and a hand-made terrain table.
#pragma once
#include <string>
#include <vector>

#include "assets/ArtAtlas.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "map/Map.h"
#include "map/MapController.h"
#include "map/MapTilesData.h"
#include "progression/Exploration.h"

class PresentationFixture {
public:
    // Terrains ranked ocean 0, sand 1, dirt 2, grass 3, stone 4, plus "shallows" at -1 below the ocean.
    explicit PresentationFixture(int levels = 1) {
        Map::ClearAll();
        Exploration::ClearAll();
        std::vector<MapTile::Data> records;
        auto add = [&](const std::string& type, int level) {
            MapTile::Data d;
            d.type = type;
            d.name = type;
            d.transitionLevel = level;
            records.push_back(d);
        };
        add("ocean", 0);
        add("sand", 1);
        add("dirt", 2);
        add("grass", 3);
        add("stone", 4);
        MapTile::Data shallows;
        shallows.type = "shallows";
        shallows.tile = "terrain/ocean";
        shallows.transitionLevel = -1;
        records.push_back(shallows);
        // Grass on a raised level, drawn as stone on the levels below it.
        MapTile::Data highland;
        highland.type = "highland";
        highland.tile = "terrain/grass";
        highland.baseTile = "terrain/stone";
        highland.transitionLevel = 3;
        records.push_back(highland);
        MapTilesData::SetAll(records);

        engine::SceneLoader::ClearRegistry();
        engine::SceneLoader::Register(0, "presentation", [this, levels](engine::Scene& scene) {
            auto& object = scene.CreateObject("Map", "Map");
            controller = &object.AddComponent<MapController>();
            controller->AddLevels(levels);
            MapController::SetMain(controller);
            Map::SetPresenter(controller);
        });
        engine::SceneLoader::LoadNow(0);
    }
    ~PresentationFixture() {
        Map::ClearAll();
        Map::SetPresenter(nullptr);
        MapController::SetMain(nullptr);
        engine::SceneLoader::Unload();
        engine::SceneLoader::ClearRegistry();
        MapTilesData::ClearAll();
        Exploration::ClearAll();
    }
    PresentationFixture(const PresentationFixture&) = delete;
    PresentationFixture& operator=(const PresentationFixture&) = delete;

    // Tiles from rows of letters: o ocean, s sand, d dirt, g grass, t stone, h shallows; the first row is the
    // top (largest y), x grows to the right, starting at (x0, y0 + rows - 1).
    void Lay(const std::vector<std::string>& rows, int x0 = 0, int y0 = 0) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const char k = rows[r][c];
                const std::string type = k == 'o'   ? "ocean"
                                         : k == 's' ? "sand"
                                         : k == 'd' ? "dirt"
                                         : k == 'g' ? "grass"
                                         : k == 't' ? "stone"
                                                    : "shallows";
                Map::SetTerrainTile(GridPos(x0 + static_cast<int>(c), y0 + static_cast<int>(rows.size() - 1 - r), 0),
                                    type, 0);
            }
    }

    GridLevelController& Level(int i = 0) { return *controller->gridLevels.at(static_cast<std::size_t>(i)); }
    static std::string Name(const engine::TileRef& tile) { return ArtAtlas::NameOf(tile); }
    std::string At(engine::TileMap* layer, GridPos p) { return Name(layer->GetTile(p)); }

    MapController* controller = nullptr;
};
