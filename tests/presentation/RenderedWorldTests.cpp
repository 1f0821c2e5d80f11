// A generated world drawn through the scene renderer offscreen: fog over a new world, terrain, blends and
// features over a revealed one. Leaves the pictures in the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/ArtAtlas.h"
#include "assets/CairoRenderer.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "input/MapPresentation.h"
#include "input/MobileInput.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapController.h"
#include "map/MapTilesData.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

namespace {

struct Shot {
    std::string file;
    bool reveal;
    Vec2 camera;
    float size;
};

// Fog tiles on the ground level's terrain layer.
int FogTiles() {
    // The rfind call with start 0 can match at the very beginning of the name and nowhere else, so
    // this is a prefix test: a name with "fog/" further in is not counted.
    int fog = 0;
    auto* map = MapController::Main();
    for (const auto& [cell, tile] : map->gridLevels.at(0)->Terrain->Tiles())
        if (ArtAtlas::NameOf(tile).rfind("fog/", 0) == 0) ++fog;
    return fog;
}

// Shares of the picture by colour class, each from 0 to 1. Every pixel falls in exactly one class,
// so the four add up to 1.
struct Counts {
    double fog = 0, water = 0, green = 0, other = 0;
};

// The world, map, exploration and input state is static, so two instances must not overlap. The
// constructor clears what an earlier test may have left, and the destructor clears it again so
// that another world can follow in the same test.
class RenderedWorld {
public:
    RenderedWorld(std::uint32_t seed, bool reveal) {
        Map::ClearAll();
        World::ClearAll();
        Exploration::ClearAll();
        Corvex::MobileInput::ClearAll();
        PlayerInput::ClearAll();
        engine::SceneLoader::ClearRegistry();
        engine::SceneLoader::Register(0, "world", [](engine::Scene& scene) {
            auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
            auto& camera = cameraObject.AddComponent<engine::Camera>();
            camera.backgroundColor = {12, 52, 96, 255};
            cameraObject.transform.position = {0.0f, 0.0f, -10.0f};
            MapPresentation::AddToScene(scene);
        });
        engine::SceneLoader::LoadNow(0);
        World::Generate(seed);
        // Exploring comes before the final render, so that the render meets a map whose explored
        // tiles are settled. The loop walks a copy of the tile list, which keeps the iteration
        // valid whatever ForceExplore does to the map's own list.
        if (reveal)
            for (const auto& tile : std::vector<std::shared_ptr<MapTile>>(Map::Tiles()))
                Exploration::ForceExplore(tile->Position());
        Map::RenderFinalWorld();
    }
    ~RenderedWorld() {
        engine::SceneLoader::Unload();
        engine::SceneLoader::ClearRegistry();
        PlayerInput::ClearAll();
        Corvex::MobileInput::ClearAll();
        Map::ClearAll();
        Map::SetPresenter(nullptr);
        World::ClearAll();
        Exploration::ClearAll();
    }
    // Points the scene's main camera at the given place, draws and saves the picture, then reads
    // the same pixels back for counting. The scene must be loaded, since the camera is used
    // without a null test.
    Counts Draw(CairoRenderer& renderer, Vec2 at, float size, const std::string& file) {
        engine::Screen::SetSize(static_cast<int>(renderer.OutputSize().x), static_cast<int>(renderer.OutputSize().y));
        engine::Camera* camera = engine::Camera::Main();
        camera->SetPosition({at.x, at.y, -10.0f});
        camera->orthographicSize = size;
        engine::SceneRenderer::Draw(engine::SceneLoader::Current(), renderer);
        renderer.SavePng(std::filesystem::path(SKERRY_BINARY_DIR) / file);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        renderer.ReadPixels(rgba, w, h);
        Counts c;
        // Four bytes per pixel, and the first matching test wins. The camera's background (12, 52,
        // 96) counts as water, because 96 is above 12 + 40 and above 52. A bluish grey such as
        // (120, 125, 140) fails the first two tests and counts as fog.
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
            if (b > r + 40 && b > g)
                c.water += 1;
            else if (g > r + 15 && g > b + 15)
                c.green += 1;
            else if (std::abs(r - g) < 25 && b > r && b - r < 45 && r > 70)
                c.fog += 1;
            else
                c.other += 1;
        }
        const double n = static_cast<double>(w) * h;
        c.fog /= n;
        c.water /= n;
        c.green /= n;
        c.other /= n;
        return c;
    }
};

// Both blocks use seed 7, so they show the same world before and after revealing. The braces
// matter: the first world's destructor must run before the second one is built on the same static
// state.
TEST(RenderedWorld, NewWorldIsFogAroundTheStartAndTheRevealedWorldShowsLandAndSea) {
    CairoRenderer renderer(540, 960);
    {
        RenderedWorld world(7, false);
        // The explored 3 x 3 block at the start and fog everywhere else.
        const GridPos start = World::StartPosition();
        const Vec3 centre = engine::TileMap::CellCenter(start);
        const Counts near = world.Draw(renderer, {centre.x, centre.y}, 3.0f, "new-world.png");
        EXPECT_GT(near.fog, 0.4);
        EXPECT_EQ(FogTiles(), static_cast<int>(Map::TileCount()) - 9);
        EXPECT_GT(near.green + near.other, 0.05);
        EXPECT_GT(renderer.DrawCalls(), 100);
    }
    {
        RenderedWorld world(7, true);
        const Counts all = world.Draw(renderer, {0.0f, -1.5f}, 16.0f, "revealed-zoomed-out.png");
        EXPECT_EQ(FogTiles(), 0);
        EXPECT_GT(all.water, 0.4);
        EXPECT_GT(all.green, 0.03);
        const GridPos start = World::StartPosition();
        const Vec3 centre = engine::TileMap::CellCenter(start);
        const Counts close = world.Draw(renderer, {centre.x, centre.y}, 2.0f, "revealed-zoomed-in.png");
        EXPECT_GT(close.green + close.other, 0.3);
    }
    // The atlas serves both worlds, so it is cleared once, after the second one is gone.
    ArtAtlas::ClearAll();
}

} // namespace
