// The catalog of art names holds every picture the map asks for: the browser build has no other pictures
// than those baked under the catalog's names (or drawn there by the pixel drawers). That every name of the
// catalog has a picture, skerry-bake checks as it bakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/ArtAtlas.h"
#include "assets/ArtCatalog.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "input/MapPresentation.h"
#include "input/MobileInput.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

namespace {

void ClearWorld() {
    engine::SceneLoader::Unload();
    engine::SceneLoader::ClearRegistry();
    PlayerInput::ClearAll();
    Corvex::MobileInput::ClearAll();
    Map::ClearAll();
    Map::SetPresenter(nullptr);
    World::ClearAll();
    Exploration::ClearAll();
    ArtAtlas::ClearAll();
}

// The names the atlas made while a generated world was laid out, new (fog and clouds around the start)
// or revealed (every terrain, coast, shore and feature it has), with a cell selected.
std::vector<std::string> NamesShownBy(std::uint32_t seed, bool reveal) {
    ClearWorld();
    engine::SceneLoader::Register(0, "world", [](engine::Scene& scene) {
        auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        MapPresentation::AddToScene(scene);
    });
    engine::SceneLoader::LoadNow(0);
    World::Generate(seed);
    if (reveal)
        for (const auto& tile : std::vector<std::shared_ptr<MapTile>>(Map::Tiles()))
            Exploration::ForceExplore(tile->Position());
    Map::RenderFinalWorld();
    Map::Select(World::StartPosition());
    std::vector<std::string> names = ArtAtlas::MadeNames();
    ClearWorld();
    return names;
}

TEST(ArtCatalog, HoldsEveryPictureGeneratedWorldsShow) {
    const std::set<std::string> catalog = ArtCatalog::AllNames();
    std::set<std::string> shown;
    for (std::uint32_t seed : {7u, 1234u})
        for (bool reveal : {false, true})
            for (const std::string& name : NamesShownBy(seed, reveal)) shown.insert(name);
    ASSERT_GT(shown.size(), 50u);
    for (const std::string& name : shown) EXPECT_TRUE(catalog.count(name)) << "'" << name << "' is not in the catalog";
    // Each kind of map art appeared, so the check covered it.
    for (const char* prefix : {"terrain/", "blend/", "cloud/", "shore/", "coast/", "select/"})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& n) {
            return n.rfind(prefix, 0) == 0;
        })) << prefix;
}

} // namespace
