// The world under the sprites kept as one picture by renderers that can: redrawn only when its calls change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FrameRecorder.h"
#include "engine/ImageScale.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "engine/headless/NullRenderer.h"

namespace {
// Keeps one layer by its key, like a real renderer, and records the textures it is asked to draw.
class LayerKeepingRenderer : public engine::headless::NullRenderer {
public:
    // The size matches the screen set by the fixture.
    LayerKeepingRenderer() : NullRenderer({600, 1000}) {}
    bool KeepsLayers() const override { return true; }
    // False tells the caller that the kept picture serves, so it skips the layer's draw calls and
    // EndLayer; true asks it to draw the layer and close it with EndLayer.
    bool BeginLayer(std::uint64_t key) override {
        // Without hasKept, a first key of 0 would match the initial value of kept and the layer
        // would never be drawn.
        if (hasKept && key == kept) {
            ++keptDraws;
            return false;
        }
        drawing = key;
        return true;
    }
    // The key counts as kept only once the layer is finished, so a layer that was begun but not
    // closed is not taken for a usable picture.
    void EndLayer() override {
        kept = drawing;
        hasKept = true;
        ++layersDrawn;
    }
    // Clearing here makes drawn describe the latest frame alone, while the two counters run on
    // over the renderer's life.
    void BeginFrame(engine::Color clear) override {
        NullRenderer::BeginFrame(clear);
        drawn.clear();
    }
    void DrawTexture(engine::TextureId texture, const engine::Rect&, const engine::Rect&, float, engine::Color,
                     bool) override {
        // Calls inside and outside a layer land in the same list, so a texture missing from it was
        // not drawn anew in this frame.
        drawn.push_back(texture);
    }
    std::vector<engine::TextureId> drawn;
    int layersDrawn = 0;
    int keptDraws = 0;

private:
    std::uint64_t kept = 0;
    std::uint64_t drawing = 0;
    bool hasKept = false;
};

engine::TextureId Solid(int w, int h) {
    // Four bytes per pixel, all 255, make opaque white: 100 by 50 pixels take 20000 bytes.
    return engine::Texture::Create(std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255), w, h);
}

// Builds the smallest scene with both parts: one terrain tile that belongs to the kept world and
// one sprite drawn over it.
class KeptLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::SetSize(600, 1000);
        engine::SceneLoader::Register(0, "Test", [](engine::Scene&) {});
        engine::SceneLoader::LoadNow(0);
        scene = engine::SceneLoader::Current();
        auto& cam = scene->CreateObject("Main Camera", "MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        // Size 5 on 1000 pixels makes 100 pixels per unit, so the view spans x from -3 to 3 and y
        // from -5 to 5. The tile and the sprite at the origin are both visible.
        camera->orthographicSize = 5.0f;
        terrainTex = Solid(100, 50);
        sparkTex = Solid(10, 10);
        auto tile = std::make_shared<engine::Tile>();
        tile->sprite = {terrainTex, {}, {0.5f, 0.5f}, 100.0f};
        terrain = &scene->CreateObject("Terrain").AddComponent<engine::TileMap>();
        terrain->SetTile({0, 0, 0}, tile);
        spark = &scene->CreateObject("Spark").AddComponent<engine::SpriteRenderer>();
        spark->sprite.texture = sparkTex;
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        // Textures outlive the scene's objects and are shared by the process, so they are
        // destroyed separately, after the scene that uses them.
        engine::Texture::DestroyAll();
    }
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::TileMap* terrain = nullptr;
    engine::SpriteRenderer* spark = nullptr;
    engine::TextureId terrainTex = 0;
    engine::TextureId sparkTex = 0;
};
} // namespace

TEST_F(KeptLayerTest, TheWorldIsRedrawnOnlyWhenItChangesAndWhatIsOverItEveryFrame) {
    LayerKeepingRenderer r;
    engine::SceneRenderer::Draw(scene, r);
    // The order matters as well: the world goes first, the sprite over it.
    EXPECT_EQ(r.drawn, (std::vector{terrainTex, sparkTex}));
    EXPECT_EQ(r.layersDrawn, 1);

    // Only the sprite over the map moves: the kept world is used, the sprite drawn.
    spark->Object().transform.position = {0.3f, 0.2f, 0.0f};
    engine::SceneRenderer::Draw(scene, r);
    EXPECT_EQ(r.drawn, (std::vector{sparkTex}));
    EXPECT_EQ(r.layersDrawn, 1);
    EXPECT_EQ(r.keptDraws, 1);

    // Each change of the world draws it again: a new picture of a tile, a moved camera, a new tile.
    const std::vector<std::function<void()>> changes{
        [&] { engine::Texture::Update(terrainTex, std::vector<std::uint8_t>(100 * 50 * 4, 7)); },
        [&] {
            // At 100 pixels per unit this shifts the world by 25 pixels, so a picture kept for the
            // old position would no longer fit.
            camera->SetPosition({0.25f, 0.0f, -10.0f});
        },
        [&] {
            // The new tile reuses the texture, so the set of textures stays the same and only the
            // number of calls reveals the change.
            auto tile = std::make_shared<engine::Tile>();
            tile->sprite = {terrainTex, {}, {0.5f, 0.5f}, 100.0f};
            terrain->SetTile({1, 0, 0}, tile);
        },
    };
    int layers = r.layersDrawn;
    // The first change keeps the texture's id and position and replaces only its pixels, so a key
    // made of ids and positions alone would miss it. Each change is drawn twice: the first drawing
    // must renew the layer, the second must find it kept under the new key.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        engine::SceneRenderer::Draw(scene, r);
        EXPECT_EQ(r.layersDrawn, ++layers) << "change " << i;
        EXPECT_EQ(r.drawn.front(), terrainTex) << "change " << i;
        engine::SceneRenderer::Draw(scene, r);
        EXPECT_EQ(r.layersDrawn, layers) << "change " << i << ", drawn again unchanged";
    }
}

TEST_F(KeptLayerTest, ARecordedFrameReplaysTheWorldOnlyWhereTheRendererHasNoPictureOfIt) {
    LayerKeepingRenderer r;
    engine::FrameRecorder recorder(r);
    engine::SceneRenderer::Draw(scene, recorder);
    recorder.Replay();
    EXPECT_EQ(r.drawn, (std::vector{terrainTex, sparkTex}));
    // The same recording gives a different result the second time, so the renderer is asked for
    // its layer on each replay and not while recording. The recording must therefore still hold
    // the world's calls, in case the renderer has no picture.
    recorder.Replay();
    EXPECT_EQ(r.drawn, (std::vector{sparkTex}));
    EXPECT_EQ(r.layersDrawn, 1);
    EXPECT_EQ(r.keptDraws, 1);
}

TEST_F(KeptLayerTest, RenderersWithoutLayersGetEveryCallAsBefore) {
    engine::headless::NullRenderer r({600, 1000});
    engine::SceneRenderer::Draw(scene, r);
    engine::SceneRenderer::Draw(scene, r);
    // One quad for the tile and one for the sprite. The count covers the last frame alone; summed
    // over both drawings it would be 4.
    EXPECT_EQ(r.quads, 2);
}

TEST_F(KeptLayerTest, TheDrawnTexturesAreNotedForTheLastDrawingOnly) {
    const engine::TextureId offTex = Solid(10, 10);
    auto& off = scene->CreateObject("Off").AddComponent<engine::SpriteRenderer>();
    off.sprite.texture = offTex;
    // Far outside the view, whose right edge is at x = 3, so the sprite is active but gets culled.
    off.Object().transform.position = {40.0f, 0.0f, 0.0f};
    LayerKeepingRenderer r;
    engine::SceneRenderer::Draw(scene, r);
    EXPECT_TRUE(engine::Texture::DrawnLastTime(terrainTex));
    EXPECT_TRUE(engine::Texture::DrawnLastTime(sparkTex));
    EXPECT_FALSE(engine::Texture::DrawnLastTime(offTex));
    // Drawn from the kept layer: still on screen.
    engine::SceneRenderer::Draw(scene, r);
    // No draw call was made for the terrain this time, yet its texture must still count as drawn,
    // because the kept picture shows it.
    EXPECT_TRUE(engine::Texture::DrawnLastTime(terrainTex));
    // Hiding the sprite must clear its mark at the next drawing, so marks do not pile up over
    // frames.
    spark->Object().SetActive(false);
    engine::SceneRenderer::Draw(scene, r);
    EXPECT_FALSE(engine::Texture::DrawnLastTime(sparkTex));
}

TEST(ShrinkImageTest, EachPixelIsTheAlphaWeightedMeanOfTheAreaItCovers) {
    using Pixels = std::vector<std::uint8_t>;
    struct Case {
        const char* what;
        Pixels in;
        int width, height, toWidth, toHeight;
        Pixels out;
    };
    // Colours are weighted by alpha and alpha itself is a plain mean, with halves rounded up. In
    // "half transparent", red is 255 * 255 / 255 = 255, blue has weight 0 and vanishes, and alpha
    // is 255 / 2 = 127.5, which becomes 128. In "uneven", the second pixel is (20 + 40) / 2 = 30.
    const std::vector<Case> cases{
        {"uniform", Pixels(2 * 2 * 4, 200), 2, 2, 1, 1, Pixels{200, 200, 200, 200}},
        // A transparent neighbour lends no colour, only its transparency.
        {"half transparent", Pixels{255, 0, 0, 255, 0, 0, 255, 0}, 2, 1, 1, 1, Pixels{255, 0, 0, 128}},
        {"two colours", Pixels{0, 0, 0, 255, 255, 255, 255, 255}, 2, 1, 1, 1, Pixels{128, 128, 128, 255}},
        // Three columns into two: the first takes column 0, the second columns 1 and 2.
        {"uneven", Pixels{10, 10, 10, 255, 20, 20, 20, 255, 40, 40, 40, 255}, 3, 1, 2, 1,
         Pixels{10, 10, 10, 255, 30, 30, 30, 255}},
        {"unchanged size", Pixels{1, 2, 3, 4}, 1, 1, 1, 1, Pixels{1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ShrinkImage(c.in, c.width, c.height, c.toWidth, c.toHeight), c.out) << c.what;
}
