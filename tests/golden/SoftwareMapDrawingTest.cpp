// The SDL software renderer's shortcuts for the map: the kept world layer and the shrunk copies of pictures
// drawn smaller than they are must show what drawing everything whole shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "engine/sdl/SdlBackend.h"

namespace {
constexpr int W = 300, H = 400;

// A 200 x 100 picture: transparent but for a red block at (60..139, 20..79) with a yellow inner block.
engine::TextureId Block() {
    std::vector<std::uint8_t> rgba(200 * 100 * 4, 0);
    for (int y = 20; y < 80; ++y)
        for (int x = 60; x < 140; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * 200 + x) * 4];
            const bool inner = x >= 80 && x < 120 && y >= 40 && y < 60;
            p[0] = 230;
            p[1] = inner ? 220 : 30;
            p[2] = 20;
            p[3] = 255;
        }
    return engine::Texture::Create(std::move(rgba), 200, 100);
}

std::vector<std::uint8_t> Pixels(engine::Renderer& r) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(r.ReadPixels(rgba, w, h));
    return rgba;
}

// The bounding box of the reddish pixels: {x0, y0, x1, y1}.
std::vector<int> RedBox(const std::vector<std::uint8_t>& rgba) {
    std::vector<int> box{W, H, -1, -1};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * W + x) * 4];
            if (p[0] > 150 && p[2] < 100) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x);
                box[3] = std::max(box[3], y);
            }
        }
    return box;
}

class SoftwareMapDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::SetSize(W, H);
        engine::SceneLoader::Register(0, "Test", [](engine::Scene&) {});
        engine::SceneLoader::LoadNow(0);
        scene = engine::SceneLoader::Current();
        auto& cam = scene->CreateObject("Main Camera", "MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->backgroundColor = {10, 40, 90, 255};
        camera->orthographicSize = 4.0f; // 50 px per unit: the 2-unit picture is drawn at half its size
        auto tile = std::make_shared<engine::Tile>();
        tile->sprite = {Block(), {}, {0.5f, 0.5f}, 100.0f};
        scene->CreateObject("Terrain").AddComponent<engine::TileMap>().SetTile({0, 0, 0}, tile);
        // Invisible, under the map: moving it changes the world's calls but not its pixels.
        auto& ghost = scene->CreateObject("Ghost").AddComponent<engine::SpriteRenderer>();
        ghost.sprite.texture = engine::Texture::Create(std::vector<std::uint8_t>(4 * 4 * 4, 0), 4, 4);
        ghost.sortingOrder = -1;
        ghostObject = &ghost.Object();
    }
    void TearDown() override {
        engine::SceneLoader::Unload();
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Texture::DestroyAll();
        engine::Screen::SetSize(540, 960);
    }
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* ghostObject = nullptr;
};
} // namespace

TEST_F(SoftwareMapDrawingTest, KeptLayerAndShrunkCopiesShowWhatTheWholeDrawingShows) {
    auto renderer = engine::sdl::CreateOffscreenRenderer(W, H);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->KeepsLayers());
    engine::SceneRenderer::Draw(scene, *renderer);
    const std::vector<std::uint8_t> first = Pixels(*renderer); // scaled on the fly
    // The picture is drawn at (100, 175) at half size: the block at 30..69 x 10..39 within it.
    EXPECT_EQ(RedBox(first), (std::vector<int>{130, 185, 169, 214}));

    engine::SceneRenderer::Draw(scene, *renderer);
    EXPECT_EQ(Pixels(*renderer), first) << "from the kept layer";

    // The world redrawn, now from a shrunk copy of the picture (its size held for a frame).
    ghostObject->transform.position = {0.5f, 0.0f, 0.0f};
    engine::SceneRenderer::Draw(scene, *renderer);
    const std::vector<std::uint8_t> shrunk = Pixels(*renderer);
    EXPECT_EQ(RedBox(shrunk), RedBox(first));
    long long difference = 0;
    for (std::size_t i = 0; i < first.size(); ++i) difference += std::abs(first[i] - shrunk[i]);
    // Only the yellow block's edges may differ a little (averaged instead of picked).
    EXPECT_LT(difference, 40LL * 255) << "summed difference";

    // A new picture at the same size is shown at once.
    engine::TileMap* terrain = scene->FindActiveComponents<engine::TileMap>().front();
    engine::Texture::Update(terrain->GetTile({0, 0, 0})->sprite.texture, std::vector<std::uint8_t>(200 * 100 * 4, 0));
    engine::SceneRenderer::Draw(scene, *renderer);
    EXPECT_EQ(RedBox(Pixels(*renderer)), (std::vector<int>{W, H, -1, -1}));
    engine::Application::SetRenderer(nullptr);
}
