// skerry: the game, in a window, headless (--headless) or rendering a screenshot (--screenshot).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "GameOptions.h"
#include "assets/ArtAtlas.h"
#include "assets/ArtCache.h"
#include "assets/UiArt.h"
#include "assets/sound/SoundCache.h"
#include "core/DesignerData.h"
#include "core/LaunchOptions.h"
#include "core/Log.h"
#include "core/Scenes.h"
#include "core/StateResets.h"
#include "engine/Application.h"
#include "engine/Platform.h"
#include "engine/QuitSignals.h"
#include "engine/RandomSource.h"
#include "engine/Redraw.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/NullRenderer.h"
#include "ui/InterfaceDump.h"
#include "ui/UiGallery.h"
#ifdef SKERRY_HAS_SDL
#include "engine/sdl/SdlBackend.h"
#endif

namespace {
constexpr float FrameSeconds = 1.0f / 60.0f;

void Prepare(const GameOptions& options) {
    if (options.designerData) DesignerData::SetFolder(*options.designerData);
#ifdef SKERRY_HAS_SDL
    engine::sdl::PreparePlatform();
    if (options.font) engine::sdl::SetFontPath(*options.font);
#endif
    if (options.dataDir) engine::Platform::SetPersistentDataPath(*options.dataDir);
    engine::Settings::Reload();
    engine::RandomSource::SeedFromTime();
    engine::QuitSignals::Install();
    // Pictures are drawn and sounds synthesised once and kept: later starts read only what they use.
    if (options.mode != GameOptions::Mode::BakeArt) {
        ArtCache::Open(engine::Platform::PersistentDataPath() / "art");
        sound::SoundCache::Open(engine::Platform::PersistentDataPath() / "sound");
    }

    LaunchOptions::Current() = options.launch;
    // A new game is a first-time player's start, decided before any scene looks at the store.
    if (options.launch.newGame) engine::Settings::SetInt("FirstTimePlayer", 1);

    if (options.safeArea) {
        const auto& [left, top, right, bottom] = *options.safeArea;
        engine::Screen::SetSafeArea({static_cast<float>(left), static_cast<float>(bottom),
                                     static_cast<float>(options.width - left - right),
                                     static_cast<float>(options.height - top - bottom)});
    }
    if (!options.uiDumpFile.empty())
        engine::Application::SetFrameEndHook([file = options.uiDumpFile] { InterfaceDump::WriteIfChanged(file); });
    if (options.uiGallery)
        UiGallery::Register();
    else
        Scenes::RegisterGame();
}

int RunHeadless(const GameOptions& options, engine::Renderer* renderer, int defaultFrames) {
    engine::headless::HeadlessLoop loop(FrameSeconds, renderer);
    engine::SceneLoader::LoadNow(Scenes::LoadingSceneIndex);
    const int frames = options.frames > 0 ? options.frames : defaultFrames;
    loop.Run(frames - 1);
    // The last frame is drawn whatever changed, so a screenshot shows this very frame.
    engine::Redraw::Request();
    loop.Run(1);
    return 0;
}

int Run(const GameOptions& options) {
    Prepare(options);
    if (!options.artSheetFile.empty()) {
        // The art at the reference density, one picture per cell with its name.
        engine::Screen::SetSize(1080, 1920);
        if (!UiArt::WriteContactSheet(options.artSheetFile.string())) {
            Log::PrintError("(Skerry.ArtSheet) Could not write {0}", options.artSheetFile.string());
            return 1;
        }
        Log::Print("(Skerry.ArtSheet) Wrote {0}", options.artSheetFile.string());
        return 0;
    }
    switch (options.mode) {
    case GameOptions::Mode::BakeArt: {
        // The pack a build can ship (the web build preloads it), in the cache's own format.
        if (!ArtCache::Open(options.bakeFolder)) return 1;
        ArtAtlas::Preload();
        std::printf("%s: %zu pictures\n", ArtCache::PackPath(options.bakeFolder).string().c_str(), ArtCache::Count());
        ArtCache::Close();
        return 0;
    }
    case GameOptions::Mode::Headless: {
        engine::headless::NullRenderer renderer(
            {static_cast<float>(options.width), static_cast<float>(options.height)});
        const int status = RunHeadless(options, &renderer, 600);
        engine::Application::Shutdown();
        return status;
    }
    case GameOptions::Mode::Screenshot: {
#ifdef SKERRY_HAS_SDL
        auto renderer = engine::sdl::CreateOffscreenRenderer(options.width, options.height);
        if (!renderer) return 1;
        RunHeadless(options, renderer.get(), 120);
        const bool saved = renderer->SavePng(options.screenshotFile);
        engine::Application::Shutdown();
        engine::Application::SetRenderer(nullptr);
        if (!saved) {
            Log::PrintError("(Skerry.Screenshot) Could not write {0}", options.screenshotFile.string());
            return 1;
        }
        Log::Print("(Skerry.Screenshot) Wrote {0}", options.screenshotFile.string());
        return 0;
#else
        std::fprintf(stderr, "skerry: this build has no renderer for screenshots\n");
        return 1;
#endif
    }
    case GameOptions::Mode::Window: {
#ifdef SKERRY_HAS_SDL
        engine::SceneLoader::LoadNow(Scenes::LoadingSceneIndex);
        engine::sdl::WindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.maxFrames = options.frames;
        window.captureFile = options.screenshotFile;
        return engine::sdl::RunWindowed(window);
#else
        std::fprintf(stderr, "skerry: this build has no window; use --headless\n");
        return 1;
#endif
    }
    }
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    GameOptions options;
    try {
        options = GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skerry: %s\n\n%s", e.what(), GameOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    try {
        const int status = Run(options);
        // Pictures drawn during this run join the kept ones.
        ArtCache::Close();
        // The model's objects go while the events they unsubscribe from still exist (static objects of other
        // files are destroyed in no set order after main returns).
        StateResets::ResetModel();
        return status;
    } catch (const std::exception& e) {
        // Designer-data errors name the file, the entry and what is wrong; nothing is saved after one.
        std::fprintf(stderr, "skerry: %s\n", e.what());
        Log::PrintError("(Skerry.Main) Stopped: {0}", e.what());
        return 1;
    }
}
