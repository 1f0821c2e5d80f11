// The map's objects of the game scene.
#include "input/MapPresentation.h"

#include "core/LaunchOptions.h"
#include "core/Log.h"
#include "core/Scenes.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "input/MobileInput.h"
#include "input/PlayerControls.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapAnimator.h"
#include "map/MapController.h"
#include "progression/Exploration.h"

namespace {

// The command line's view of the world, applied once the session has made it (its controller is created
// first): --reveal explores every tile and draws the map again; --camera X Y ZOOM places the camera over
// the start-up's focus on the starting tile.
class LaunchView : public engine::Component {
public:
    void OnCreate() override {
        const LaunchOptions& launch = LaunchOptions::Current();
        if (launch.hasCamera)
            if (engine::Camera* camera = engine::Camera::Main()) {
                const Vec3 p = camera->Position();
                camera->SetPosition({launch.cameraPosition.x, launch.cameraPosition.y, p.z});
                camera->orthographicSize = launch.cameraZoom;
            }
        if (!launch.reveal) return;
        std::vector<GridPos> positions;
        positions.reserve(Map::TileCount());
        for (const auto& tile : Map::Tiles())
            if (tile) positions.push_back(tile->Position());
        for (const GridPos& position : positions) Exploration::ForceExplore(position);
        Map::RenderFinalWorld();
        Log::Print("(MapPresentation.Reveal) Revealed {0} tiles", positions.size());
    }
};

} // namespace

void MapPresentation::AddToScene(engine::Scene& scene) {
    if (engine::SceneObject* existing = scene.FindWithTag("Map"); existing && existing->GetComponent<MapController>()) {
        Log::PrintError("(MapPresentation.AddToScene) The scene already has its map presentation");
        return;
    }
    engine::SceneObject& mapObject = scene.CreateObject("Map", "Map");
    auto& controller = mapObject.AddComponent<MapController>();
    controller.AddLevels(1);
    MapController::SetMain(&controller);
    Map::SetPresenter(&controller);

    scene.CreateObject("MobileInput", "MobileInput").AddComponent<Corvex::MobileInput>().mode =
        Corvex::InputMode::World2D;

    engine::SceneObject* cameraObject = scene.FindWithTag("MainCamera");
    if (cameraObject == nullptr) {
        cameraObject = &scene.CreateObject("Main Camera", "MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform.position = {0.0f, 0.0f, -10.0f};
    }
    auto& controls = cameraObject->AddComponent<PlayerControls>();

    // A focused tile is shown a little above the middle, clear of the tile menu at the bottom.
    engine::SceneObject& focusObject = scene.CreateObject("FocusPos", "");
    auto& focus = focusObject.AddComponent<engine::UiElement>();
    focus.SetBox({0.5f, 0.62f}, {0.0f, 0.0f});
    controls.focusPos = &focus;

    // Swallows touches while the input is limited (messages, menus, the tutorial).
    engine::SceneObject& blocker = scene.CreateObject("PanelInputBlocker", "");
    auto& panel = blocker.AddComponent<engine::UiImage>();
    panel.Fill();
    panel.color = engine::Color::Clear();
    panel.raycastTarget = true;
    panel.sortingOrder = -100;
    blocker.SetActive(false);
    PlayerInput::SetInputBlocker(&blocker);

    cameraObject->AddComponent<PlayerInput>();
    scene.CreateObject("LaunchView", "").AddComponent<LaunchView>();
    scene.CreateObject("MapAnimator", "").AddComponent<MapAnimator>().still = LaunchOptions::Current().still;
}

void MapPresentation::Register() { Scenes::AddToGameScene(&MapPresentation::AddToScene); }
