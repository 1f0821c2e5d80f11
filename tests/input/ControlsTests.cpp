// Camera and selection controls driven by scripted touches through the headless frame loop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "core/GameInterface.h"
#include "core/Timer.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/headless/HeadlessLoop.h"
#include "input/MapPresentation.h"
#include "input/MobileInput.h"
#include "input/PlayerControls.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapTilesData.h"
#include "persistence/CameraRecord.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"
#include "ui/NotificationsInterface.h"

using engine::headless::HeadlessLoop;
using engine::headless::ScriptedTouch;
using Kind = engine::headless::ScriptedTouch::Kind;

namespace {

constexpr float Dt = 0.05f;
// The headless screen is 540 x 960 pixels; with orthographic size 5 one world unit is 96 pixels.
const Vec2 Centre{270.0f, 480.0f};

// Stands in for the session's main loop: ticks the game ticker and updates the player input.
class MainLoopStandIn : public engine::Component {
public:
    void Update() override {
        Corvex::Timer::GameTicker().Tick();
        PlayerInput::UpdateInput();
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Map::ClearAll();
        Exploration::ClearAll();
        Corvex::MobileInput::ClearAll();
        PlayerInput::ClearAll();
        std::vector<MapTile::Data> records;
        for (auto [type, level] : {std::pair{"ocean", 0}, {"sand", 1}, {"grass", 3}}) {
            MapTile::Data d;
            d.type = type;
            d.name = type;
            d.transitionLevel = level;
            records.push_back(d);
        }
        MapTilesData::SetAll(records);
        loop = std::make_unique<HeadlessLoop>(Dt);
        engine::SceneLoader::ClearRegistry();
        engine::SceneLoader::Register(0, "controls", [](engine::Scene& scene) {
            auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
            cameraObject.transform.position = {0.0f, 0.0f, -10.0f};
            MapPresentation::AddToScene(scene);
            // A button-sized interface element in the lower left corner.
            auto& button = scene.CreateObject("Button", "").AddComponent<engine::UiImage>();
            const float s = engine::UiCanvas::Scale(); // 200 screen pixels in the bottom-left corner
            button.SetBox({0.0f, 0.0f}, {200.0f / s, 200.0f / s}, {100.0f / s, 100.0f / s});
            button.raycastTarget = true;
            scene.CreateObject("MainLoop", "").AddComponent<MainLoopStandIn>();
        });
        engine::SceneLoader::LoadNow(0);
        for (int x = -6; x <= 6; ++x)
            for (int y = -6; y <= 6; ++y)
                Map::SetTerrainTile(GridPos(x, y, 0), x == 0 && y == 0 ? "grass" : "ocean", 0);
        Map::SetSceneInitialized(true);
        Map::RenderFinalWorld();
        PlayerInput::TransitionTo(PlayerInput::PlayState());
        PlayerControls::SelectEvent.Add(this, [this](GridPos p) { selected.push_back(p); });
        PlayerControls::ZoomEvent.Add(this, [this](float size) { zooms.push_back(size); });
        loop->Run(1);
    }
    void TearDown() override {
        PlayerControls::SelectEvent.Clear();
        PlayerControls::ZoomEvent.Clear();
        PlayerInput::ClearAll();
        engine::SceneLoader::Unload();
        engine::SceneLoader::ClearRegistry();
        Corvex::MobileInput::ClearAll();
        Map::ClearAll();
        Map::SetPresenter(nullptr);
        MapTilesData::ClearAll();
        Exploration::ClearAll();
        Researches::SetComplete("scouting", false);
    }

    engine::Camera& Cam() { return *engine::Camera::Main(); }
    PlayerControls& Controls() { return *PlayerControls::Main(); }

    // A one-finger touch from `from`, held for `frames` frames while moving in a straight line to `to`.
    void Touch(Vec2 from, Vec2 to, int frames) {
        const int start = loop->FramesRun() + 1;
        loop->Script(ScriptedTouch{start, 7, Kind::Down, from});
        for (int i = 1; i < frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames - 1);
            loop->Script(ScriptedTouch{start + i, 7, Kind::Move, from + (to - from) * t});
        }
        loop->Script(ScriptedTouch{start + frames, 7, Kind::Up, to});
        loop->Run(frames + 2);
    }

    std::unique_ptr<HeadlessLoop> loop;
    std::vector<GridPos> selected;
    std::vector<float> zooms;
};

TEST_F(ControlsTest, TapVersusDragThresholds) {
    struct Case {
        int frames;   // frames held: Dt each
        float pixels; // travel
        bool selects;
    };
    // 96 pixels are one world unit.
    const std::vector<Case> cases{
        {4, 19.2f, true},  // 0.2 s, 0.2 units
        {6, 19.2f, false}, // 0.3 s, 0.2 units
        {6, 4.8f, true},   // 0.3 s, 0.05 units
        {40, 8.0f, true},  // 2 s but hardly moved
        {2, 30.0f, false}, // quick, but 0.31 units
    };
    for (const Case& c : cases) {
        selected.clear();
        Cam().SetPosition({0.0f, 0.0f, -10.0f});
        Touch(Centre, Centre + Vec2{c.pixels, 0.0f}, c.frames);
        ASSERT_EQ(selected.size(), c.selects ? 1u : 0u) << c.frames << " frames, " << c.pixels << " px";
        // The cell under the touch-down point.
        if (c.selects) {
            EXPECT_EQ(selected[0], GridPos(0, 0, 0));
        }
    }
}

TEST_F(ControlsTest, DragPansOppositeToTheFingerInWorldUnits) {
    Touch(Centre, Centre + Vec2{96.0f, 48.0f}, 10);
    EXPECT_TRUE(selected.empty());
    EXPECT_NEAR(Cam().Position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(Cam().Position().y, -0.5f, 1e-4f);
}

TEST_F(ControlsTest, PinchZoomsWithinLimitsAndNeverSelects) {
    const int f = loop->FramesRun() + 1;
    loop->Script({{f, 1, Kind::Down, Centre - Vec2{50, 0}},
                  {f, 2, Kind::Down, Centre + Vec2{50, 0}},
                  {f + 1, 1, Kind::Move, Centre - Vec2{100, 0}},
                  {f + 1, 2, Kind::Move, Centre + Vec2{100, 0}}});
    loop->Run(2);
    EXPECT_NEAR(Cam().orthographicSize, 2.5f, 1e-5f); // 1 - 100 / 200
    loop->Script({{f + 2, 1, Kind::Move, Centre - Vec2{200, 0}}, {f + 2, 2, Kind::Move, Centre + Vec2{200, 0}}});
    loop->Run(1);
    EXPECT_FLOAT_EQ(Cam().orthographicSize, 2.0f); // 1.25 raised to the limit
    loop->Script({{f + 3, 1, Kind::Move, Centre - Vec2{260, 0}}, {f + 3, 2, Kind::Move, Centre + Vec2{260, 0}}});
    loop->Run(1);
    EXPECT_FLOAT_EQ(Cam().orthographicSize, 2.0f);
    EXPECT_EQ(zooms, (std::vector<float>{2.5f, 2.0f})); // no event without a change
    // Pinching in hard stops at the upper limit.
    loop->Script({{f + 4, 1, Kind::Move, Centre - Vec2{5, 0}}, {f + 4, 2, Kind::Move, Centre + Vec2{5, 0}}});
    loop->Run(1);
    EXPECT_FLOAT_EQ(Cam().orthographicSize, 16.0f);
    // The fingers stayed symmetric about the centre: zooming about it did not move the camera beyond
    // keeping the whole-map view on the map.
    const Vec3 kept = Controls().ClampToBounds({0.0f, 0.0f, -10.0f});
    EXPECT_NEAR(Cam().Position().x, kept.x, 1e-4f);
    EXPECT_NEAR(Cam().Position().y, kept.y, 1e-4f);
    // Lift one finger, then the other: no tap.
    loop->Script({{f + 5, 1, Kind::Up, Centre - Vec2{5, 0}}, {f + 7, 2, Kind::Up, Centre + Vec2{5, 0}}});
    loop->Run(4);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ControlsTest, TouchBegunOnTheInterfaceNeitherPansNorSelects) {
    const Vec2 onButton{100.0f, 100.0f};
    ASSERT_TRUE(engine::Ui::IsPointerOverInterface(onButton));
    Touch(onButton, onButton + Vec2{96.0f, 0.0f}, 10);
    Touch(onButton, onButton, 2);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(Cam().Position().x, 0.0f);
    // The next touch behaves normally.
    Touch(Centre, Centre, 2);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(ControlsTest, WheelZoomsAboutThePointer) {
    const Vec2 pointer{400.0f, 700.0f};
    const Vec3 before = Cam().ScreenToWorld(pointer);
    engine::InputFrame frame;
    frame.mousePresent = true;
    frame.mousePosition = pointer;
    frame.wheelDelta = 2.0f;
    loop->Run(0);
    engine::Input::SetFrame(frame);
    Controls().Update();
    EXPECT_NEAR(Cam().orthographicSize, 5.0f * 0.88f * 0.88f, 1e-5f);
    const Vec3 after = Cam().ScreenToWorld(pointer);
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    EXPECT_EQ(zooms.size(), 1u);
    engine::Input::Clear();
}

TEST_F(ControlsTest, ZoomAtALimitDoesNotMoveTheCamera) {
    struct Case {
        std::string name;
        float size;  // before the step
        float wheel; // steps: positive zooms in
        float expectedSize;
        bool moves;
    };
    const std::vector<Case> cases{
        {"wheel in at the lower limit", 2.0f, 3.0f, 2.0f, false},
        {"wheel out at the upper limit", 16.0f, -3.0f, 16.0f, false},
        {"wheel in capped part-way", 2.1f, 3.0f, 2.0f, true},
        {"wheel in freely", 5.0f, 1.0f, 5.0f * 0.88f, true},
        {"wheel out capped part-way", 15.5f, -3.0f, 16.0f, true},
    };
    const Vec2 pointer{500.0f, 900.0f}; // far from the centre, so a zoom about it moves the camera
    const float aspect = 540.0f / 960.0f;
    for (const Case& c : cases) {
        const Vec3 start = Controls().ClampToBounds({0.0f, 0.0f, -10.0f}, c.size, aspect);
        Cam().SetPosition(start);
        Cam().orthographicSize = c.size;
        const Vec3 under = Cam().ScreenToWorld(pointer);
        engine::InputFrame frame;
        frame.mousePresent = true;
        frame.mousePosition = pointer;
        frame.wheelDelta = c.wheel;
        engine::Input::SetFrame(frame);
        Controls().Update();
        EXPECT_NEAR(Cam().orthographicSize, c.expectedSize, 1e-4f) << c.name;
        EXPECT_EQ(Cam().Position() != start, c.moves) << c.name;
        // Whatever applied kept the point under the pointer where it was (unless the view, grown taller
        // than the map, was centred on it).
        const Vec3 after = Cam().ScreenToWorld(pointer);
        if (Cam().orthographicSize <= 12.75f) {
            EXPECT_NEAR(after.x, under.x, 1e-3f) << c.name;
            EXPECT_NEAR(after.y, under.y, 1e-3f) << c.name;
        }
        // Further steps at the limit change nothing.
        const Vec3 settled = Cam().Position();
        const float size = Cam().orthographicSize;
        if (size == 2.0f || size == 16.0f) {
            for (int i = 0; i < 3; ++i) Controls().Update();
            EXPECT_EQ(Cam().Position(), settled) << c.name;
        }
    }
    engine::Input::Clear();
    // A pinch at the lower limit that would zoom further in leaves the camera alone too.
    Cam().SetPosition({0.0f, 0.0f, -10.0f});
    Cam().orthographicSize = 2.0f;
    Controls().DoubleTouchDown({});
    Controls().Zoom(0.5f, {500.0f, 900.0f});
    EXPECT_EQ(Cam().Position(), (Vec3{0.0f, 0.0f, -10.0f}));
}

// Share of the view (camera at `p`, size, aspect) that shows the map's diamond, by sampling.
float MapShare(Vec3 p, float size, float aspect) {
    int inside = 0, total = 0;
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 60; ++j) {
            const float x = p.x + size * aspect * ((static_cast<float>(i) + 0.5f) / 30.0f - 1.0f);
            const float y = p.y + size * ((static_cast<float>(j) + 0.5f) / 30.0f - 1.0f);
            inside += std::abs(x) / 25.5f + std::abs(y) / 12.75f <= 1.0f;
            ++total;
        }
    return static_cast<float>(inside) / static_cast<float>(total);
}

TEST_F(ControlsTest, ViewStaysOnTheMapAtTheFourCornersInPortraitAndLandscape) {
    Controls().ComputeBounds();
    const auto& b = Controls().CameraBounds();
    EXPECT_EQ(b, (std::array<float, 4>{-25.5f, 25.5f, 12.75f, -12.75f}));
    struct Corner {
        const char* name;
        Vec3 far;       // a camera position far beyond the corner
        Vec2 tipCentre; // the corner tile's centre
    };
    const std::vector<Corner> corners{{"left", {-100, 0, -10}, {-25, 0}},
                                      {"right", {100, 0, -10}, {25, 0}},
                                      {"top", {0, 100, -10}, {0, 12.5f}},
                                      {"bottom", {0, -100, -10}, {0, -12.5f}}};
    for (float aspect : {540.0f / 960.0f, 960.0f / 540.0f})
        for (float size : {2.0f, 5.0f, 9.0f, 16.0f})
            for (const Corner& c : corners) {
                const Vec3 p = Controls().ClampToBounds(c.far, size, aspect);
                const std::string where =
                    std::string(c.name) + " aspect " + std::to_string(aspect) + " size " + std::to_string(size);
                const float hw = size * aspect, hh = size;
                // The view's edges stay within the map plus a margin of at most 5 % of the view.
                const float share = Controls().maxMarginShare;
                if (hw <= 25.5f) {
                    EXPECT_GE(p.x - hw, -25.5f - share * 2.0f * hw - 1e-4f) << where;
                    EXPECT_LE(p.x + hw, 25.5f + share * 2.0f * hw + 1e-4f) << where;
                }
                if (hh <= 12.75f) {
                    EXPECT_LE(p.y + hh, 12.75f + share * 2.0f * hh + 1e-4f) << where;
                    EXPECT_GE(p.y - hh, -12.75f - share * 2.0f * hh - 1e-4f) << where;
                }
                // The corner tile can still be brought on screen, and at least a quarter of the view is map
                // (the old bounds let the view centre sit beyond the corner tip: 5 % at the side tips).
                EXPECT_LE(std::abs(c.tipCentre.x - p.x), hw) << where;
                EXPECT_LE(std::abs(c.tipCentre.y - p.y), hh) << where;
                EXPECT_GE(MapShare(p, size, aspect), 0.25f) << where;
                // A view inside the map is left alone.
                const Vec3 inside{p.x * 0.5f, p.y * 0.5f, -10.0f};
                const Vec3 kept = Controls().ClampToBounds(inside, size, aspect);
                if (size <= 5.0f) {
                    EXPECT_EQ(kept, inside) << where;
                }
            }
}

TEST_F(ControlsTest, DoubleTapOnOpenSeaGlidesHomeAndATapOnLandDoesNot) {
    int homes = 0;
    PlayerControls::HomeEvent.Add(this, [&] { ++homes; });
    Exploration::ForceExplore(GridPos(3, 3, 0));               // open sea, explored
    const Vec2 sea = Centre + Vec2{0.0f, 3.0f * 0.5f * 96.0f}; // world (0, 1.5): cell (3, 3)
    Touch(sea, sea, 2);
    EXPECT_EQ(homes, 0);
    Touch(sea, sea, 2); // within 0.35 s of the first
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(Map::Selected(), nullptr);
    // Two taps too far apart in time are two taps.
    Touch(sea, sea, 2);
    loop->Run(10);
    Touch(sea, sea, 2);
    EXPECT_EQ(homes, 1);
    // An explored land tile: a double tap there selects and deselects it, and stays.
    loop->Run(30); // the glide ends
    Cam().SetPosition({0.0f, 0.0f, -10.0f});
    Exploration::ForceExplore(GridPos(0, 0, 0));
    Touch(Centre, Centre, 2);
    Touch(Centre, Centre, 2);
    EXPECT_EQ(homes, 1);
    PlayerControls::HomeEvent.Remove(this);
}

TEST_F(ControlsTest, TapOnAnExplorableTileSelectsItAndGlidesTheCameraToItsFocus) {
    Researches::SetComplete("scouting", true);
    Exploration::ForceExplore(GridPos(0, 0, 0));
    ASSERT_TRUE(Exploration::IsExplorable(GridPos(1, 0, 0)));
    // The focus sits 0.12 of the screen height above the centre: 115.2 pixels, 1.2 units at size 5.
    const Vec3 focus = Controls().FocusPosition(*Map::GetMapTile(GridPos(1, 0, 0)));
    EXPECT_NEAR(focus.x, 0.5f, 1e-5f);
    EXPECT_NEAR(focus.y, 0.25f - 1.2f, 1e-4f);
    EXPECT_EQ(focus.z, -10.0f);

    const Vec2 cellOnScreen = Centre + Vec2{48.0f, 24.0f}; // world (0.5, 0.25)
    Touch(cellOnScreen, cellOnScreen, 2);
    ASSERT_NE(Map::Selected(), nullptr);
    EXPECT_EQ(Map::Selected()->Position(), GridPos(1, 0, 0));
    EXPECT_TRUE(Controls().FocusMoving());
    loop->Run(30);
    EXPECT_FALSE(Controls().FocusMoving());
    EXPECT_EQ(Cam().Position(), focus);
}

TEST_F(ControlsTest, CameraRecordRoundTripsExactlyOutsideTheBounds) {
    // The user data's camera section reaches the controls' camera through the installed interface.
    NotificationsInterface::Install();
    ASSERT_EQ(GameInterface::Current().MapCamera(), Controls().Camera());
    Cam().SetPosition({123.25f, -77.5f, -10.0f});
    Cam().orthographicSize = 40.125f;
    std::stringstream stream;
    CameraRecord::Save(stream);
    EXPECT_EQ(stream.str().size(), 16u);
    Cam().SetPosition({0, 0, -10});
    Cam().orthographicSize = 5.0f;
    CameraRecord::Load(stream);
    GameInterface::Install(nullptr);
    EXPECT_EQ(Cam().Position(), (Vec3{123.25f, -77.5f, -10.0f}));
    EXPECT_EQ(Cam().orthographicSize, 40.125f);
    EXPECT_TRUE(zooms.empty());
}

TEST_F(ControlsTest, LimitedStateDisconnectsTheControls) {
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    EXPECT_FALSE(PlayerControls::InputConnected());
    Touch(Centre, Centre + Vec2{96.0f, 0.0f}, 10);
    Touch(Centre, Centre, 2);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(Cam().Position().x, 0.0f);
    PlayerInput::TransitionTo(PlayerInput::PlayState());
    EXPECT_TRUE(PlayerControls::InputConnected());
}

} // namespace
