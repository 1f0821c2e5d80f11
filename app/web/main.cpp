// skerry in the browser: the game on the web backend, with its baked art and font beside the page.
#include <emscripten.h>

#include <exception>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assets/bundled/BundledArt.h"
#include "core/DesignerData.h"
#include "core/Log.h"
#include "core/Scenes.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/ui/UiElement.h"
#include "engine/web/WebBackend.h"
#include "input/PlayerInput.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "persistence/IdleTime.h"
#include "persistence/ReturningPlayerMessage.h"
#include "ui/Notifications.h"
#include "ui/TutorialNotification.h"

namespace {
// Where the page puts the files it fetches (see index.html) and the designer data it preloads.
constexpr const char* DataFolder = "/data";
constexpr const char* ArtPackFile = "/baked/art.pack";
constexpr const char* UiArtListFile = "/baked/ui-art.txt";
constexpr const char* GlyphAtlasFile = "/baked/glyphs.atlas";
constexpr const char* BoldGlyphAtlasFile = "/baked/glyphs-bold.atlas";
} // namespace

// The game's state for the browser test, as JSON; development builds only ("null" otherwise).
extern "C" EMSCRIPTEN_KEEPALIVE const char* skerry_dev_state() {
    static std::string json;
    if (!engine::Application::IsDevelopmentBuild()) return "null";
    const engine::Scene* scene = engine::SceneLoader::Current();
    const engine::Camera* camera = engine::Camera::Main();
    std::string selected = "null";
    if (const MapTile* tile = Map::Selected())
        selected = fmt::format("[{0},{1},{2}]", tile->Position().x, tile->Position().y, tile->Elevation());
    // Where the centre of the start cell (0, 0) is, in canvas pixels from the top-left: what a test taps.
    const Vec2 start = camera ? camera->WorldToScreen({0, 0, 0}) : Vec2{};
    // The tutorial's message while it waits for its continue button, and the button, in the same pixels.
    const TutorialNotification& tutorial = Notifications::Tutorial();
    const std::string message = tutorial.continueInteractable ? nlohmann::json(tutorial.titleText).dump() : "null";
    std::string continueButton = "null";
    if (scene)
        for (const engine::UiElement* element : scene->FindActiveComponents<engine::UiElement>())
            if (element->Object().name == "ContinueButton") {
                const engine::Rect r = element->ScreenRect();
                continueButton = fmt::format("[{0},{1}]", r.x + r.width * 0.5f,
                                             static_cast<float>(engine::Screen::Height()) - (r.y + r.height * 0.5f));
                break;
            }
    json = fmt::format(
        R"({{"scene":{0},"selected":{1},"cameraSize":{2},"idleSeconds":{3},"welcomeShown":{4},"paused":{5},)"
        R"("firstTimePlayer":{6},"startCell":[{7},{8}],"message":{9},"continueButton":{10},"playing":{11}}})",
        scene ? scene->Index() : -1, selected, camera ? camera->orthographicSize : 0.0f,
        IdleTime::LastIdleTime().TotalSeconds(), ReturningPlayerMessage::ShownCount(),
        engine::Application::IsPaused() ? "true" : "false", engine::Settings::GetInt("FirstTimePlayer", 1), start.x,
        static_cast<float>(engine::Screen::Height()) - start.y, message, continueButton,
        PlayerInput::Current() == PlayerInput::PlayState() ? "true" : "false");
    return json.c_str();
}

int main() {
    try {
        DesignerData::SetFolder(DataFolder);
        engine::web::PreparePlatform();
        engine::Settings::Reload();
        engine::RandomSource::SeedFromTime();
        BundledArt::SetFiles(ArtPackFile, UiArtListFile);
        Scenes::RegisterGame();
        engine::SceneLoader::LoadNow(Scenes::LoadingSceneIndex);
        engine::web::PageOptions options;
        options.glyphAtlas = GlyphAtlasFile;
        options.boldGlyphAtlas = BoldGlyphAtlasFile;
        return engine::web::Start(options) ? 0 : 1;
    } catch (const std::exception& e) {
        Log::PrintError("(Skerry.Main) Stopped: {0}", e.what());
        return 1;
    }
}
