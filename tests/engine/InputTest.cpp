/*
 * Checks how raw input reaches the game: touch events become one report per finger and frame,
 * screen points become world points and cells, and point queries and buttons decide what was hit.
 * Screen and world y both grow upwards, and a cell is a diamond one unit wide and half a unit
 * high. The scene tests share a fixture because the application, the scene registry and the screen
 * size are process-wide; it resets the application and the registry around each test. Button
 * clicks are driven by a scripted headless loop, so each touch falls in a known frame.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/KeyNames.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/TileMap.h"
#include "engine/TouchTracker.h"
#include "engine/Ui.h"
#include "engine/headless/HeadlessLoop.h"

using engine::Touch;
using engine::TouchPhase;
using engine::TouchTracker;

TEST(TouchTracker, PhasesDeltasAndFingerIds) {
    TouchTracker t;
    // The 100 is the source's own id; the tracker hands out small finger ids of its own, starting
    // at 0.
    t.Down(100, {10, 10});
    auto f = t.TakeFrame();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[0].fingerId, 0);

    t.Down(200, {50, 50});
    // The delta is measured from the last reported position: (15, 12) - (10, 10) = (5, 2).
    t.Move(100, {15, 12});
    f = t.TakeFrame();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].phase, TouchPhase::Moved);
    EXPECT_EQ(f[0].deltaPosition, (Vec2{5, 2}));
    EXPECT_EQ(f[1].phase, TouchPhase::Began);
    EXPECT_EQ(f[1].fingerId, 1);

    // Moving back to where it was reported is no movement.
    t.Move(200, {60, 50});
    // Movement is judged when the frame is taken, not per event: 50 to 60 and back to 50 nets to
    // zero. Finger 0 had no event at all and is still reported, as Stationary.
    t.Move(200, {50, 50});
    f = t.TakeFrame();
    EXPECT_EQ(f[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(f[1].phase, TouchPhase::Stationary);

    // A release carries a position too, so the last step is not lost: (20, 20) - (15, 12) = (5,
    // 8). Ended and cancelled touches are reported once and then dropped, which the empty frame
    // below shows.
    t.Up(100, {20, 20});
    t.Cancel(200);
    f = t.TakeFrame();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[0].deltaPosition, (Vec2{5, 8}));
    EXPECT_EQ(f[1].phase, TouchPhase::Canceled);
    EXPECT_TRUE(t.TakeFrame().empty());

    // Freed ids are reused.
    t.Down(300, {1, 1});
    EXPECT_EQ(t.TakeFrame()[0].fingerId, 0);
}

TEST(TouchTracker, APressWithinOneFrameIsNotLost) {
    TouchTracker t;
    t.Down(1, {5, 5});
    // Both events arrive before a frame is taken. Began is reported first and the end is held back
    // for the next frame, so code that polls once per frame sees both.
    t.Up(1, {5, 5});
    auto f = t.TakeFrame();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].phase, TouchPhase::Began);
    // The same source pressing again at once is a new finger; its id differs while the old end is pending.
    t.Down(1, {6, 6});
    f = t.TakeFrame();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f[0].fingerId, 0);
    EXPECT_EQ(f[1].phase, TouchPhase::Began);
    EXPECT_EQ(f[1].fingerId, 1);
}

TEST(Camera, ScreenAndWorldConvertBothWays) {
    const Vec2 screen{600, 1000};
    const Vec3 camera{2.0f, -1.0f, -10.0f};
    // Orthographic size 5 over 1000 pixels: 100 pixels per world unit, the view centre on the camera.
    EXPECT_EQ(engine::Camera::ScreenToWorld({300, 500}, camera, 5.0f, screen), (Vec3{2.0f, -1.0f, 0.0f}));
    // 100 pixels right of the centre is 1 unit, so x = 2 + 1 = 3; 200 pixels up is 2 units, so y =
    // -1 + 2 = 1. The camera's z of -10 does not carry over.
    EXPECT_EQ(engine::Camera::ScreenToWorld({400, 700}, camera, 5.0f, screen), (Vec3{3.0f, 1.0f, 0.0f}));
    EXPECT_EQ(engine::Camera::WorldToScreen({3.0f, 1.0f, 0.0f}, camera, 5.0f, screen), (Vec2{400, 700}));
    const Vec2 p{123, 456};
    // Size 3.5 gives 1000 / 7, about 142.86 pixels per unit, which is not exact in floating point;
    // hence the tolerance below.
    const Vec3 w = engine::Camera::ScreenToWorld(p, camera, 3.5f, screen);
    const Vec2 back = engine::Camera::WorldToScreen(w, camera, 3.5f, screen);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
}

TEST(TileMap, IsometricCellCentresAndPointsToCells) {
    using engine::TileMap;
    struct Case {
        GridPos cell;
        Vec3 centre;
    };
    // A centre lies at x = (cx - cy) * 0.5 and y = (cx + cy) * 0.25. For (-25, 25) that is -25 and
    // 0, for (25, 25) it is 0 and 12.5.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}},         {{1, 0, 0}, {0.5f, 0.25f, 0}},
                          {{0, 1, 0}, {-0.5f, 0.25f, 0}}, {{-25, 25, 0}, {-25.0f, 0, 0}},
                          {{25, 25, 0}, {0, 12.5f, 0}},   {{-25, -25, 0}, {0, -12.5f, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(TileMap::CellCenter(c.cell), c.centre);
        EXPECT_EQ(TileMap::CellAt({c.centre.x, c.centre.y}), c.cell);
        // Points just inside the diamond's corners stay in the cell.
        const Vec2 centre{c.centre.x, c.centre.y};
        // The half extents are 0.5 and 0.25, so these offsets stop 0.01 short of each corner.
        for (const Vec2 d : {Vec2{0.49f, 0}, Vec2{-0.49f, 0}, Vec2{0, 0.24f}, Vec2{0, -0.24f}})
            EXPECT_EQ(TileMap::CellAt(centre + d), c.cell);
    }
    // Just past the right corner of (0,0) lies the corner shared by (1,0) and (0,-1): beyond the edge midpoints
    // the neighbours take over.
    EXPECT_EQ(TileMap::CellAt({0.3f, 0.2f}), (GridPos{1, 0, 0}));
    // Solving cx - cy = 0.6 and cx + cy = -0.8 gives (-0.1, -0.7), which rounds to (0, -1).
    EXPECT_EQ(TileMap::CellAt({0.3f, -0.2f}), (GridPos{0, -1, 0}));
}

namespace {
// Gives each test an empty current scene on a 540 by 960 screen, to which it adds its own objects.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::SetSize(540, 960);
        engine::SceneLoader::Register(0, "Test", [](engine::Scene&) {});
        // The scene must be registered before it can be loaded, and Current is read only after the
        // load.
        engine::SceneLoader::LoadNow(0);
        scene = engine::SceneLoader::Current();
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
    }
    engine::Scene* scene = nullptr;
};
} // namespace

TEST_F(SceneFixture, PointQueryFindsTheTopmostTileLayerThenBoxes) {
    auto tile = std::make_shared<engine::Tile>();
    auto& terrainObject = scene->CreateObject("Terrain", "Map");
    auto& terrain = terrainObject.AddComponent<engine::TileMap>();
    terrain.collider = true;
    auto& buildingsObject = scene->CreateObject("Buildings", "Buildings");
    auto& buildings = buildingsObject.AddComponent<engine::TileMap>();
    // The higher order puts the buildings above the terrain, so they win where both have a tile.
    buildings.order = 4;
    buildings.collider = true;
    terrain.SetTile({2, 3, 0}, tile);
    buildings.SetTile({2, 3, 0}, tile);
    terrain.SetTile({0, 0, 0}, tile);

    const Vec3 cell23 = engine::TileMap::CellCenter({2, 3, 0});
    auto hit = engine::Physics2D::OverlapPoint({cell23.x, cell23.y});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tag, "Buildings");
    EXPECT_EQ(hit->tileMap, &buildings);
    EXPECT_EQ(hit->cell, (GridPos{2, 3, 0}));

    // Only the terrain has a tile here, so the query falls through the buildings layer.
    hit = engine::Physics2D::OverlapPoint({0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tag, "Map");

    auto& boxObject = scene->CreateObject("Box", "Chest");
    boxObject.transform.position = {10, 10, 0};
    boxObject.AddComponent<engine::BoxCollider2D>().size = {2, 2};
    // The box spans 9 to 11 on both axes, so this point is just inside a corner. A null tileMap
    // marks a hit that came from a box and not from a cell.
    hit = engine::Physics2D::OverlapPoint({10.9f, 9.1f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tag, "Chest");
    EXPECT_EQ(hit->tileMap, nullptr);

    boxObject.SetActive(false);
    EXPECT_FALSE(engine::Physics2D::OverlapPoint({10.9f, 9.1f}));
    EXPECT_FALSE(engine::Physics2D::OverlapPoint({-5, 5}));
}

TEST_F(SceneFixture, ButtonsClickOnPressAndReleaseOverThemOnly) {
    auto& canvas = scene->CreateObject("Canvas");
    // This element fills the screen, yet (100, 210) is not over the interface below: a plain
    // element does not count, the button does.
    canvas.AddComponent<engine::UiElement>().Fill();
    auto& buttonObject = scene->CreateObject("Button", "", &canvas);
    auto& button = buttonObject.AddComponent<engine::UiButton>();
    button.SetBox({0.5f, 0.25f}, {400, 160}); // canvas scale 0.5: centre (270, 240), 170..370 x 200..280
    EXPECT_EQ(button.ScreenRect(), (engine::Rect{170, 200, 200, 80}));
    int clicks = 0;
    button.Click.Add(&clicks, [&] { ++clicks; });

    using K = engine::headless::ScriptedTouch::Kind;
    engine::headless::HeadlessLoop loop;
    loop.Script({{1, 0, K::Down, {270, 240}},
                 {2, 0, K::Up, {275, 245}}, // a click
                 {3, 0, K::Down, {270, 240}},
                 {4, 0, K::Move, {270, 600}}, // dragged off: no click
                 {5, 0, K::Up, {270, 600}},
                 {6, 1, K::Down, {270, 600}}, // pressed elsewhere,
                 {7, 1, K::Move, {270, 240}},
                 {8, 1, K::Up, {270, 240}}}); // released on it: no click
    // These frames take in only the first press and release, so the one click is checked before
    // the drags start.
    loop.Run(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine::Ui::IsPointerOverInterface(Vec2{200, 210}));
    EXPECT_FALSE(engine::Ui::IsPointerOverInterface(Vec2{100, 210}));
    // The count must stay at 1: a click needs both the press and the release over the button, and
    // either one alone does nothing.
    loop.Run(8);
    EXPECT_EQ(clicks, 1);

    buttonObject.SetActive(false);
    EXPECT_FALSE(engine::Ui::IsPointerOverInterface(Vec2{200, 210}));
}

TEST(KeyNames, BrowserKeysTakeTheDesktopsNames) {
    // Letters become upper case and arrows lose their prefix, while keys without a usable name
    // give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"h", "H"},          {"H", "H"},           {"Home", "Home"}, {"ArrowUp", "Up"}, {"ArrowRight", "Right"},
        {"Enter", "Return"}, {" ", "Space"},       {"7", "7"},       {"F3", "F3"},      {"Escape", "Escape"},
        {"Dead", ""},        {"Unidentified", ""}, {"", ""}};
    for (const auto& [browser, name] : cases) EXPECT_EQ(engine::KeyNameOfBrowserKey(browser), name) << browser;
}
