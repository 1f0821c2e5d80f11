// Builds the game scene: the session controller first (it runs first every frame), the camera over the
// sea, the menus the session reaches, then the parts other areas add.
#include <cmath>
#include <vector>

#include "audio/AudioScene.h"
#include "core/LaunchOptions.h"
#include "core/SceneController.h"
#include "core/Scenes.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DebugOverlay.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Texture.h"
#include "input/MapPresentation.h"
#include "progression/ProgressionScripts.h"
#include "ui/GameMenus.h"
#include "ui/NotificationsInterface.h"
#include "ui/effects/MapEffectsScene.h"
#include "ui/menu_ContextControllerNEW.h"
#include "ui/menu_ResourceControllerNEW.h"
#include "ui/resources/ResourceDetailsView.h"
#include "ui/shell/InterfaceShell.h"

namespace Scenes {

namespace {
// A static inside the function is built on first use, so parts can be added at any point of
// start-up.
std::vector<Part>& Parts() {
    static std::vector<Part> parts;
    return parts;
}

// A tall strip from deep water at the bottom of the screen to lighter water at the top.
engine::TextureId SeaTexture() {
    // The texture is kept between scene builds and made anew only when the engine no longer has
    // it.
    static engine::TextureId id = 0;
    if (id && engine::Texture::Exists(id)) return id;
    constexpr int height = 256;
    // One pixel wide with four bytes per pixel, so row y starts at byte y * 4.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(height) * 4);
    const float top[3] = {64.0f, 148.0f, 186.0f};
    const float bottom[3] = {12.0f, 52.0f, 96.0f};
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour. Row 51 gives t =
        // 0.2, so red is 64 - 52 * 0.2 = 53.6, rounded to 54.
        const float t = static_cast<float>(y) / static_cast<float>(height - 1); // 0 at the top row
        for (int c = 0; c < 3; ++c)
            rgba[static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(std::lround(top[c] + (bottom[c] - top[c]) * t));
        rgba[static_cast<std::size_t>(y) * 4 + 3] = 255;
    }
    id = engine::Texture::Create(std::move(rgba), 1, height);
    return id;
}
} // namespace

void BuildGameScene(engine::Scene& scene) {
    auto& controllerObject = scene.CreateObject("GameController", "GameController");
    controllerObject.AddComponent<SceneController>();

    auto& cameraObject = scene.CreateObject("Main Camera", "MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The same colour as the bottom row of the sea strip.
    camera.backgroundColor = {12, 52, 96, 255};
    camera.backgroundTexture = SeaTexture();
    const LaunchOptions& launch = LaunchOptions::Current();
    if (launch.hasCamera) {
        cameraObject.transform.position = {launch.cameraPosition.x, launch.cameraPosition.y, -10.0f};
        camera.orthographicSize = launch.cameraZoom;
    } else {
        // Only the position is set here; the zoom stays at the camera component's own default.
        cameraObject.transform.position = {0.0f, 0.0f, -10.0f};
    }

    scene.CreateObject("ContextMenu", "ContextMenu").AddComponent<menu_ContextControllerNEW>();
    auto& resourceMenu = scene.CreateObject("ResourceMenu", "ResourceList");
    resourceMenu.AddComponent<menu_ResourceControllerNEW>();
    resourceMenu.AddComponent<ResourceDetailsView>();
    GameMenus::AddTo(scene);

    // Both must hold: outside a development build the launch option cannot bring the overlay up.
    engine::DebugOverlay::SetVisible(engine::Application::IsDevelopmentBuild() && launch.developerOverlay);

    // Parts run last, in the order they were added, so they can rely on the objects created above.
    // A part must not add or clear parts while it runs, since that would change the vector this
    // loop is walking.
    for (const Part& part : Parts()) part(scene);
}

// Nothing checks for duplicates: a part added twice is run twice in each build of the scene. The
// list outlasts the scene, so parts need adding only once per process unless they are cleared.
void AddToGameScene(Part part) { Parts().push_back(std::move(part)); }
void ClearGameSceneParts() { Parts().clear(); }

void RegisterAll() {
    NotificationsInterface::Install();
    engine::SceneLoader::Register(LoadingSceneIndex, "Loading", BuildLoadingScene);
    engine::SceneLoader::Register(GameSceneIndex, "Game", BuildGameScene);
}

// Includes RegisterAll, so a caller needs only one of the two.
void RegisterGame() {
    RegisterAll();
    MapPresentation::Register();
    ProgressionScripts::Register();
    InterfaceShell::Register();
    AudioScene::Register();
    MapEffectsScene::Register();
}

} // namespace Scenes
