/*
 * Checks which quads SceneRenderer::Draw sends to a renderer, in what order and where, and how
 * lazily made textures keep or remake their pixels. A recording renderer stores the texture and
 * target rectangle of each quad in call order, so a test reads the drawing order straight from the
 * list. The fixture supplies a 600 by 1000 screen and a scene holding just a main camera, which
 * each test fills with tile maps, sprites or interface. Textures live in a shared store that the
 * fixture empties afterwards.
 */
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
    // The same size as the fixture gives Screen; the expected rectangles are worked out for 600 by
    // 1000.
    RecordingRenderer() : NullRenderer({600, 1000}) {}
    struct Quad {
        engine::TextureId texture;
        engine::Rect destination;
    };
    // Source rectangle, colour and the other arguments are dropped, so these tests prove nothing
    // about them.
    void DrawTexture(engine::TextureId texture, const engine::Rect&, const engine::Rect& destination, float,
                     engine::Color, bool) override {
        drawn.push_back({texture, destination});
    }
    std::vector<Quad> drawn;
};

// Four bytes per pixel, all 255: a 100 by 50 picture takes 20,000 bytes. Each call gives a new id,
// so pictures that look the same can still be told apart in the recorded list.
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
        // The size is half the visible height: 1000 px over 10 units gives 100 px per unit.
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
        // The last value is picture pixels per world unit. At 100 it equals the camera's scale, so
        // a 100 by 50 picture covers 100 by 50 pixels on screen.
        made->sprite = {t, {}, pivot, 100.0f};
        return made;
    };
    // Made in the wrong order on purpose: buildings first, then the upper level, then terrain.
    auto& buildings = scene->CreateObject("Buildings").AddComponent<engine::TileMap>();
    buildings.order = 4;
    auto& upper = scene->CreateObject("Level1 Terrain").AddComponent<engine::TileMap>();
    // Level counts before order: this layer keeps its default order and still draws after the
    // buildings with order 4.
    upper.level = 1;
    auto& terrain = scene->CreateObject("Terrain").AddComponent<engine::TileMap>();
    // The nearer cell is set first and must still be drawn second, so the order of SetTile calls
    // cannot decide the result.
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
    // Cell (0,0) is centred at (300, 500); half the picture's size taken off gives 250 and 475.
    EXPECT_EQ(r.drawn[1].destination, (engine::Rect{250, 475, 100, 50}));
    // The building's pivot a quarter up its height sits on the cell centre.
    EXPECT_EQ(r.drawn[2].texture, buildingTex);
    // A quarter of 100 px lies below the centre, so the bottom is at 525 and the top at 425.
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
    // Dividing by the canvas scale cancels it, so the box is 20 screen pixels whatever the scale
    // is.
    const float s = engine::UiCanvas::Scale();
    image.SetBox({0, 0}, {20 / s, 20 / s}, {10 / s, 10 / s}); // 20 pixels at the bottom-left corner
    auto& s1 = scene->CreateObject("Above").AddComponent<engine::SpriteRenderer>();
    s1.sprite.texture = above;
    auto& s2 = scene->CreateObject("Below").AddComponent<engine::SpriteRenderer>();
    s2.sprite.texture = below;
    // A negative order puts this sprite under the terrain, while the one with the default order
    // goes over it.
    s2.sortingOrder = -1;
    auto t = std::make_shared<engine::Tile>();
    t->sprite = {terrainTex, {}, {0.5f, 0.5f}, 100.0f};
    scene->CreateObject("Terrain").AddComponent<engine::TileMap>().SetTile({0, 0, 0}, t);
    // Far off screen: not drawn.
    auto& off = scene->CreateObject("Off").AddComponent<engine::SpriteRenderer>();
    off.sprite.texture = above;
    // At 100 px per unit this is 10,000 px away on both axes. If it were drawn, the count below
    // would be 5.
    off.Object().transform.position = {100, 100, 0};

    RecordingRenderer r;
    engine::SceneRenderer::Draw(scene, r);
    ASSERT_EQ(r.drawn.size(), 4u);
    EXPECT_EQ(r.drawn[0].texture, below);
    EXPECT_EQ(r.drawn[1].texture, terrainTex);
    EXPECT_EQ(r.drawn[2].texture, above);
    EXPECT_EQ(r.drawn[3].texture, icon);
    // The box spans 0 to 20 px up from the bottom; with y growing downwards its top is 1000 - 20 =
    // 980.
    EXPECT_EQ(r.drawn[3].destination, (engine::Rect{0, 980, 20, 20}));
}

TEST_F(SceneRendererTest, OnlyTilesInViewAreDrawnAndInTheSameOrderAsTheWholeLayer) {
    // Tall pictures with an off-centre pivot reach far from their cells; a shifted layer moves every cell.
    const engine::TextureId flat = Solid(100, 50);
    const engine::TextureId tall = Solid(100, 300);
    auto& terrain = scene->CreateObject("Terrain").AddComponent<engine::TileMap>();
    auto& towers = scene->CreateObject("Towers").AddComponent<engine::TileMap>();
    towers.order = 1;
    towers.Object().transform.position = {0.3f, -0.2f, 0.0f};
    auto flatTile = std::make_shared<engine::Tile>();
    flatTile->sprite = {flat, {}, {0.5f, 0.5f}, 100.0f};
    auto tallTile = std::make_shared<engine::Tile>();
    tallTile->sprite = {tall, {}, {0.2f, 0.1f}, 100.0f};
    for (int x = -30; x <= 30; ++x)
        for (int y = -30; y <= 30; ++y) {
            terrain.SetTile({x, y, 0}, flatTile);
            // Fills one cell in five in a scattered pattern: (1,1) gives 10 and gets a tower,
            // (1,0) gives 7 and does not. Gaps make a wrong cell lookup visible.
            if ((x * 7 + y * 3) % 5 == 0) towers.SetTile({x, y, 0}, tallTile);
        }
    // What drawing every cell and dropping those outside the screen gives.
    const auto everyCell = [&](engine::Camera& camera) {
        std::vector<RecordingRenderer::Quad> quads;
        // Screen pixels per world unit: size 5 gives 100, size 2 gives 250 and size 40 gives 12.5.
        const float ppu = 1000.0f / (2.0f * camera.orthographicSize);
        for (const engine::TileMap* layer : {&terrain, &towers})
            for (const auto& [cell, tile] : layer->DrawOrder()) {
                const Vec2 at = camera.WorldToScreen(layer->GetCellCenterWorld(cell));
                const float w = static_cast<float>(engine::Texture::Width(tile->sprite.texture)) / 100.0f * ppu;
                const float h = static_cast<float>(engine::Texture::Height(tile->sprite.texture)) / 100.0f * ppu;
                const float bottom = at.y - tile->sprite.pivot.y * h;
                // Turns the upward y of WorldToScreen into the renderer's downward y. For a tower
                // at y 500 with size 5, h is 300 and the pivot 0.1, so bottom is 470 and the top
                // edge 1000 - 470 - 300 = 230.
                const engine::Rect r{at.x - tile->sprite.pivot.x * w, 1000.0f - bottom - h, w, h};
                // The comparisons include equality, so a quad that only touches the screen edge
                // counts as visible.
                if (r.XMax() >= 0 && r.x <= 600 && r.YMax() >= 0 && r.y <= 1000)
                    quads.push_back({tile->sprite.texture, r});
            }
        return quads;
    };
    engine::Camera& camera = *engine::Camera::Main();
    struct View {
        Vec3 position;
        float size;
    };
    // The views cover the middle of the map, a close zoom, an off-centre spot, a very wide view
    // and a place far to the side.
    for (const View& view : {View{{0, 0, -10}, 5.0f}, View{{7.3f, -2.1f, -10}, 2.0f}, View{{-12.6f, 9.9f, -10}, 5.0f},
                             View{{0, 0, -10}, 40.0f}, View{{40.0f, 0, -10}, 3.0f}}) {
        SCOPED_TRACE(view.size);
        camera.SetPosition(view.position);
        camera.orthographicSize = view.size;
        RecordingRenderer r;
        engine::SceneRenderer::Draw(scene, r);
        const auto expected = everyCell(camera);
        // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(r.drawn.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(r.drawn[i].texture, expected[i].texture);
            // The two sides may round differently, so positions agree to a thousandth of a pixel
            // rather than exactly.
            EXPECT_NEAR(r.drawn[i].destination.x, expected[i].destination.x, 1e-3f);
            EXPECT_NEAR(r.drawn[i].destination.y, expected[i].destination.y, 1e-3f);
        }
    }
    // A cell that changes in place and one that is added are both drawn where they belong.
    camera.SetPosition({0, 0, -10});
    camera.orthographicSize = 5.0f;
    auto other = std::make_shared<engine::Tile>();
    other->sprite = {tall, {}, {0.2f, 0.1f}, 100.0f};
    // Cell (0,0) already held a tower (0 % 5 is 0), so this replaces one; (1,0) was empty (7 % 5
    // is 2), so the next line adds one.
    towers.SetTile({0, 0, 0}, other);
    towers.SetTile({1, 0, 0}, other);
    terrain.ClearTile({2, 2, 0});
    RecordingRenderer r;
    engine::SceneRenderer::Draw(scene, r);
    EXPECT_EQ(r.drawn.size(), everyCell(camera).size());
}

// Width is known without running the maker, and two reads in a row run it once. ReleasePixels
// drops the result, so the next read runs it again.
TEST(Texture, LazyPixelsAreMadeOnlyWhenAskedForAndAgainAfterRelease) {
    int made = 0;
    const engine::TextureId id = engine::Texture::CreateLazy(2, 1, [&] {
        ++made;
        return std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
    });
    EXPECT_EQ(engine::Texture::Width(id), 2);
    EXPECT_EQ(made, 0);
    ASSERT_NE(engine::Texture::Pixels(id), nullptr);
    EXPECT_EQ((*engine::Texture::Pixels(id))[7], 8);
    EXPECT_EQ(made, 1);
    engine::Texture::ReleasePixels(id);
    EXPECT_EQ((*engine::Texture::Pixels(id))[0], 1);
    EXPECT_EQ(made, 2);
    // Pixels set by hand cannot be made again: they stay.
    engine::Texture::Update(id, std::vector<std::uint8_t>(8, 9));
    engine::Texture::ReleasePixels(id);
    EXPECT_EQ((*engine::Texture::Pixels(id))[0], 9);
    EXPECT_EQ(made, 2);
    // A maker that gives the wrong size gives no pixels.
    const engine::TextureId broken = engine::Texture::CreateLazy(2, 2, [] { return std::vector<std::uint8_t>(3); });
    EXPECT_EQ(engine::Texture::Pixels(broken), nullptr);
    // This test has no fixture to empty the texture store, so it removes its own.
    engine::Texture::Destroy(id);
    engine::Texture::Destroy(broken);
    EXPECT_FALSE(engine::Texture::Exists(id));
}
