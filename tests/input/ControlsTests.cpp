// Camera and selection controls driven by scripted touches through the headless frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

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
#include "progression/Exploration.h"
#include "progression/Researches.h"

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
            button.SetBox({0.0f, 0.0f}, {200.0f, 200.0f}, {100.0f, 100.0f});
            button.raycastTarget = true;
            scene.CreateObject("MainLoop", "").AddComponent<MainLoopStandIn>();
        });
        engine::SceneLoader::LoadNow(0);
        for (int x = -6; x <= 6; ++x)
            for (int y = -6; y <= 6; ++y) Map::SetTerrainTile(GridPos(x, y, 0), x == 0 && y == 0 ? "grass" : "ocean", 0);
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
    loop->Script({{f, 1, Kind::Down, Centre - Vec2{50, 0}}, {f, 2, Kind::Down, Centre + Vec2{50, 0}},
                  {f + 1, 1, Kind::Move, Centre - Vec2{100, 0}}, {f + 1, 2, Kind::Move, Centre + Vec2{100, 0}}});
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
    // The fingers stayed symmetric about the centre: zooming about it did not move the camera.
    EXPECT_NEAR(Cam().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Cam().Position().y, 0.0f, 1e-4f);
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

TEST_F(ControlsTest, BoundsDiamond) {
    Controls().ComputeBounds();
    const auto& b = Controls().CameraBounds();
    EXPECT_FLOAT_EQ(b[0], -26.0f);
    EXPECT_FLOAT_EQ(b[1], 26.0f);
    EXPECT_FLOAT_EQ(b[2], 13.5f);
    EXPECT_FLOAT_EQ(b[3], -16.5f);
    struct Case {
        Vec3 in, out;
    };
    const std::vector<Case> cases{
        {{0, 100, -10}, {0, 13.5f, -10}},  {{0, -100, -10}, {0, -16.5f, -10}}, {{4, 100, -10}, {4, 11.5f, -10}},
        {{-4, -100, -10}, {-4, -14.5f, -10}}, {{30, 0, -10}, {26, 0, -10}},    {{-30, 5, -10}, {-26, 0.5f, -10}},
        {{3, 2, -10}, {3, 2, -10}},
    };
    for (const Case& c : cases) {
        const Vec3 clamped = Controls().ClampToBounds(c.in);
        EXPECT_FLOAT_EQ(clamped.x, c.out.x);
        EXPECT_FLOAT_EQ(clamped.y, c.out.y);
        EXPECT_FLOAT_EQ(clamped.z, c.out.z);
    }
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
    Cam().SetPosition({123.25f, -77.5f, -10.0f});
    Cam().orthographicSize = 40.125f;
    std::stringstream stream;
    PlayerControls::Save(stream);
    EXPECT_EQ(stream.str().size(), 16u);
    Cam().SetPosition({0, 0, -10});
    Cam().orthographicSize = 5.0f;
    PlayerControls::Load(stream);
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
