#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "engine/Ui.h"
#include "engine/headless/NullRenderer.h"

namespace {
// Records every quad: which texture, where.
class RecordingRenderer : public engine::headless::NullRenderer {
public:
    RecordingRenderer() : NullRenderer({600, 1000}) {}
    struct Quad {
        engine::TextureId texture;
        engine::Rect destination;
    };
    void DrawTexture(engine::TextureId texture, const engine::Rect&, const engine::Rect& destination, float,
                     engine::Color, bool) override {
        drawn.push_back({texture, destination});
    }
    std::vector<Quad> drawn;
};

engine::TextureId Solid(int w, int h) {
    return engine::Texture::Create(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255), w, h);
}

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::SetSize(600, 1000);
        engine::SceneLoader::Register(0, "Test", [](engine::Scene&) {});
        engine::SceneLoader::LoadNow(0);
        scene = engine::SceneLoader::Current();
        auto& cam = scene->CreateObject("Main Camera", "MainCamera");
        cam.AddComponent<engine::Camera>().orthographicSize = 5.0f; // 100 px per unit
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Texture::DestroyAll();
    }
    engine::Scene* scene = nullptr;
};
} // namespace

TEST_F(SceneRendererTest, LayersDrawByLevelAndOrderAndTilesBackToFront) {
    const engine::TextureId terrainTex = Solid(100, 50);
    const engine::TextureId buildingTex = Solid(100, 100);
    const engine::TextureId upperTex = Solid(100, 50);
    auto tile = [](engine::TextureId t, Vec2 pivot) {
        auto made = std::make_shared<engine::Tile>();
        made->sprite = {t, {}, pivot, 100.0f};
        return made;
    };
    // Made in the wrong order on purpose: buildings first, then the upper level, then terrain.
    auto& buildings = scene->CreateObject("Buildings").AddComponent<engine::TileMap>();
    buildings.order = 4;
    auto& upper = scene->CreateObject("Level1 Terrain").AddComponent<engine::TileMap>();
    upper.level = 1;
    auto& terrain = scene->CreateObject("Terrain").AddComponent<engine::TileMap>();
    terrain.SetTile({0, 0, 0}, tile(terrainTex, {0.5f, 0.5f}));
    terrain.SetTile({1, 1, 0}, tile(terrainTex, {0.5f, 0.5f})); // further back (higher on screen)
    buildings.SetTile({0, 0, 0}, tile(buildingTex, {0.5f, 0.25f}));
    upper.SetTile({0, 0, 0}, tile(upperTex, {0.5f, 0.5f}));

    RecordingRenderer r;
    engine::SceneRenderer::Draw(scene, r);
    ASSERT_EQ(r.drawn.size(), 4u);
    EXPECT_EQ(r.drawn[0].texture, terrainTex);
    // Cell (1,1) centre is world (0, 0.5): 50 px above the screen centre (300, 500), renderer y grows downwards.
    EXPECT_EQ(r.drawn[0].destination, (engine::Rect{250, 425, 100, 50}));
    EXPECT_EQ(r.drawn[1].texture, terrainTex);
    EXPECT_EQ(r.drawn[1].destination, (engine::Rect{250, 475, 100, 50}));
    // The building's pivot a quarter up its height sits on the cell centre.
    EXPECT_EQ(r.drawn[2].texture, buildingTex);
    EXPECT_EQ(r.drawn[2].destination, (engine::Rect{250, 425, 100, 100}));
    EXPECT_EQ(r.drawn[3].texture, upperTex);
}

TEST_F(SceneRendererTest, SpritesAroundTheMapAndInterfaceOnTop) {
    const engine::TextureId below = Solid(10, 10);
    const engine::TextureId above = Solid(10, 10);
    const engine::TextureId terrainTex = Solid(100, 50);
    const engine::TextureId icon = Solid(10, 10);
    auto& canvas = scene->CreateObject("Canvas");
    auto& image = canvas.AddComponent<engine::UiImage>();
    image.texture = icon;
    const float s = engine::UiCanvas::Scale();
    image.SetBox({0, 0}, {20 / s, 20 / s}, {10 / s, 10 / s}); // 20 pixels at the bottom-left corner
    auto& s1 = scene->CreateObject("Above").AddComponent<engine::SpriteRenderer>();
    s1.sprite.texture = above;
    auto& s2 = scene->CreateObject("Below").AddComponent<engine::SpriteRenderer>();
    s2.sprite.texture = below;
    s2.sortingOrder = -1;
    auto t = std::make_shared<engine::Tile>();
    t->sprite = {terrainTex, {}, {0.5f, 0.5f}, 100.0f};
    scene->CreateObject("Terrain").AddComponent<engine::TileMap>().SetTile({0, 0, 0}, t);
    // Far off screen: not drawn.
    auto& off = scene->CreateObject("Off").AddComponent<engine::SpriteRenderer>();
    off.sprite.texture = above;
    off.Object().transform.position = {100, 100, 0};

    RecordingRenderer r;
    engine::SceneRenderer::Draw(scene, r);
    ASSERT_EQ(r.drawn.size(), 4u);
    EXPECT_EQ(r.drawn[0].texture, below);
    EXPECT_EQ(r.drawn[1].texture, terrainTex);
    EXPECT_EQ(r.drawn[2].texture, above);
    EXPECT_EQ(r.drawn[3].texture, icon);
    EXPECT_EQ(r.drawn[3].destination, (engine::Rect{0, 980, 20, 20}));
}
