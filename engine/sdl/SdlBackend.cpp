/*
 * Runs the application in an SDL window and supplies the other SDL pieces: platform paths, an
 * offscreen renderer and the font files. Events only change state kept between frames, such as
 * touches, mouse, wheel and keys; the loop then hands that state to the application as one input
 * frame. The loop also decides how long to sleep after each frame. Startup and teardown follow a
 * strict order, because the renderer depends on the window and both depend on SDL.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/DebugOverlay.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Redraw.h"
#include "engine/Screen.h"
#include "engine/TouchTracker.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

namespace {
std::filesystem::path fontOverride;

// The mouse is one pointer source; SDL fingers use their own ids, kept apart from it.
constexpr std::int64_t MouseSource = -1;

// Holds the window and the input gathered since the last frame. The loop and its event handler
// both work on this state from the same thread.
class WindowLoop {
public:
    explicit WindowLoop(const WindowOptions& options) : options(options) {}

    // Returns 1 when SDL, the window or a renderer cannot be had, after undoing the steps that did
    // succeed, and 0 after a normal run. A missing audio device does not stop the start.
    int Run() {
        // Quit signals are the engine's own (QuitSignals), the same for every backend.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::PrintError("(SdlBackend.RunWindowed) SDL could not start: {0}", SDL_GetError());
            return 1;
        }
        // With both hints off, SDL does not make mouse events from touches or the reverse, so one
        // press does not arrive as two pointers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::PrintError("(SdlBackend.RunWindowed) No window: {0}", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SDL_Renderer* native = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!native) native = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!native) {
            Log::PrintError("(SdlBackend.RunWindowed) No renderer: {0}", SDL_GetError());
            SDL_DestroyWindow(window);
            SDL_Quit();
            return 1;
        }
        // Vertical sync is asked for but not certain, and the software fallback does not request
        // it. The loop paces itself when the flag is missing; the zeroed struct makes a failed
        // query count as missing.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(native, &info);
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        const std::uint32_t audio = OpenAudio();
        {
            // The block ends the renderer's life before the window and SDL go. The application
            // shuts down while its renderer still exists, and the pointer is cleared before the
            // object is gone.
            SdlRenderer renderer(native, nullptr);
            UpdateScreen(renderer);
            Application::SetRenderer(&renderer);
            Loop(renderer);
            Application::Shutdown();
            Application::SetRenderer(nullptr);
        }
        CloseAudio(audio);
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        return 0;
    }

private:
    // Called at the start and on each size change, since the event conversions depend on these
    // scales. A window 540 points wide with 1080 pixels of output has scale 2, so a mouse at x 100
    // lands at 200. A window size of zero falls back to 1 to avoid the division.
    void UpdateScreen(SdlRenderer& renderer) {
        const Vec2 size = renderer.OutputSize();
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        scaleX = w > 0 ? size.x / static_cast<float>(w) : 1.0f;
        scaleY = h > 0 ? size.y / static_cast<float>(h) : 1.0f;
        // Pixels per inch of the drawing surface (the display's DPI is per window point), for the canvas's
        // touch-target floor; unknown when SDL cannot tell.
        float dpi = 0.0f;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
        Screen::SetDpi(dpi > 0.0f ? dpi * scaleX : 0.0f);
    }

    // Window points (y down) to screen space (pixels, y up).
    Vec2 FromWindow(float x, float y) const { return {x * scaleX, static_cast<float>(Screen::Height()) - y * scaleY}; }
    // SDL gives finger positions as fractions of the window with y down: y 0.25 on a height of 960
    // becomes 720.
    Vec2 FromNormalised(float x, float y) const {
        return {x * static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) * (1.0f - y)};
    }

    // Called for polled events and also for the single event that ends a wait, so whatever it
    // stores must keep until the next frame takes it.
    void Handle(const SDL_Event& e, SdlRenderer& renderer) {
        switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Target textures lost their pixels: the kept layer is drawn again.
            renderer.ForgetKeptLayer();
            Redraw::Request();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // The release may go to another window and never arrive here. Canceling keeps a
                // finger from staying down; the game sees it in the first frame after the pause.
                touches.CancelAll();
                Application::Pause();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                // These events can come while the window is still minimized, and then the pause
                // goes on.
                if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) Application::Resume();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreen(renderer);
                Redraw::Request();
                break;
            case SDL_WINDOWEVENT_EXPOSED: Redraw::Request(); break;
            default: break;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // made from the mouse: the mouse itself counts
            // The mask clears the sign bit, so a finger's source is never negative and cannot meet
            // the mouse's -1.
            const std::int64_t source = static_cast<std::int64_t>(e.tfinger.fingerId & 0x7fffffffffff);
            const Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN)
                touches.Down(source, p);
            else if (e.type == SDL_FINGERMOTION)
                touches.Move(source, p);
            else
                touches.Up(source, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break; // made from a touch: the touch itself counts
            const Vec2 p = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Updated on buttons as well, so a right drag is measured from where the button went
            // down.
            mouse = p;
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    touches.Down(MouseSource, p);
                else
                    touches.Up(MouseSource, p);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                rightHeld = e.type == SDL_MOUSEBUTTONDOWN;
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 p = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Must come before mouse is overwritten. Several motions in one frame add up: from 100
            // to 104 to 110 gives a drag of 10.
            if (rightHeld) rightDrag = rightDrag + (p - mouse);
            mouse = p;
            if (e.motion.state & SDL_BUTTON_LMASK) touches.Move(MouseSource, p);
            break;
        }
        case SDL_KEYDOWN:
            // Held keys repeat their event; only the first is passed on, so one press gives one
            // entry.
            if (!e.key.repeat) keysDown.emplace_back(SDL_GetKeyName(e.key.keysym.sym));
            if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) {
                DebugOverlay::SetVisible(!DebugOverlay::Visible());
                Redraw::Request();
            }
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
                const auto name = fmt::format("screenshot-{0}.png", SDL_GetTicks64());
                renderer.RequestCapture(Platform::PersistentDataPath() / name);
                Redraw::Request(); // the capture is taken when a frame is drawn
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            wheel += e.wheel.preciseY;
            break;
        default: break;
        }
    }

    // One round gathers events, measures the time, runs the application and then waits. Quit is
    // tested after the events and again after the frame, so no further frame starts once it is
    // asked for.
    void Loop(SdlRenderer& renderer) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        std::uint64_t last = SDL_GetPerformanceCounter();
        int frames = 0;
        while (true) {
            SDL_Event e;
            // A quit leaves this branch even while paused. The wait is limited to 100 ms so that a
            // quit raised without an SDL event is noticed too.
            if (Application::IsPaused() && !Application::QuitRequested()) {
                // Paused: nothing runs; wait for the window to come back.
                if (SDL_WaitEventTimeout(&e, 100)) Handle(e, renderer);
                // Moving the clock along keeps the paused time out of the next frame's delta and
                // gap.
                last = SDL_GetPerformanceCounter();
                continue;
            }
            while (SDL_PollEvent(&e)) Handle(e, renderer);
            if (Application::QuitRequested()) break;

            const std::uint64_t now = SDL_GetPerformanceCounter();
            // A stall (a breakpoint, a laptop asleep) is not a long frame for the animations: the frame
            // is capped, and the rest goes to the game as a gap it credits like time away.
            const double elapsed = static_cast<double>(now - last) / frequency;
            const float delta = std::min(static_cast<float>(elapsed), 1.0f / 3.0f);
            last = now;

            InputFrame input;
            input.touches = touches.TakeFrame();
            input.mousePosition = mouse;
            input.mousePresent = true;
            input.wheelDelta = wheel;
            input.rightButtonHeld = rightHeld;
            input.rightDragDelta = rightDrag;
            // The moved-from vector has no promised content, so it is cleared before new keys are
            // added.
            input.keysDown = std::move(keysDown);
            keysDown.clear();
            wheel = 0.0f;
            rightDrag = {};
            // The counter goes up only after the frame, hence the 1 added here: with a limit of 3,
            // this is true when frames is 2. A limit of 0 means no limit.
            const bool lastFrame = options.maxFrames > 0 && frames + 1 >= options.maxFrames;
            if (lastFrame && !options.captureFile.empty()) {
                renderer.RequestCapture(options.captureFile);
                // An unchanged picture would not be drawn, and the capture needs a drawn frame.
                Redraw::Request();
            }
            // The delta and the gap together make up the elapsed time: after 10 seconds the frame
            // gets a third of a second and the gap about 9.67.
            Application::RunFrame(delta, std::move(input), std::max(0.0, elapsed - delta));

            if (!Redraw::LastFrameDrew()) {
                // Nothing changed on screen: sleep until input comes or something is due (an animation's
                // next step), rather than running the game 60 times a second for the same picture.
                const float wait = Redraw::SecondsUntilWake(Redraw::IdleSeconds);
                const auto ms = static_cast<int>(wait * 1000.0f);
                // The wait takes the event off the queue, so it has to be handled here or it would
                // be lost. Less than a millisecond left means no wait.
                if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) Handle(e, renderer);
            } else if (!vsync) {
                // Sleeps for the rest of a sixtieth of a second: a frame that took 5 ms leaves
                // about 11.67, cut to 11.
                const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
                const double wait = 1.0 / 60.0 - spent;
                if (wait > 0.0) SDL_Delay(static_cast<std::uint32_t>(wait * 1000.0));
            }
            if (options.maxFrames > 0 && ++frames >= options.maxFrames) Application::Quit();
            if (Application::QuitRequested()) break;
        }
        // Quitting is a pause (which saves) followed by the exit.
        Application::Pause();
    }

    WindowOptions options;
    SDL_Window* window = nullptr;
    bool vsync = false;
    // Drawn pixels per window point, kept up to date by UpdateScreen.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    TouchTracker touches;
    Vec2 mouse{};
    bool rightHeld = false;
    // Summed over the motions since the last frame and zeroed when the frame takes it, as is
    // wheel.
    Vec2 rightDrag{};
    float wheel = 0.0f;
    std::vector<std::string> keysDown;
};
} // namespace

void PreparePlatform() {
    // The SDL the program runs on, which may be newer than the one it was built with.
    SDL_version linked{};
    SDL_GetVersion(&linked);
    Platform::SetBackendName(fmt::format("SDL {0}.{1}.{2}", linked.major, linked.minor, linked.patch));
    // SDL allocates this string, so it is given back with SDL_free. When it is null, no preference
    // path is set here.
    char* pref = SDL_GetPrefPath("Skerry", "Skerry");
    if (pref) {
        Platform::SetPreferencePath(pref);
        SDL_free(pref);
    }
}

int RunWindowed(const WindowOptions& options) {
    WindowLoop loop(options);
    return loop.Run();
}

// Draws in software into a surface in memory instead of a window. Returns null on failure; on
// success the renderer object receives both the SDL renderer and the surface, where the window
// loop passes no surface.
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::PrintError("(SdlBackend.CreateOffscreenRenderer) No surface: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::PrintError("(SdlBackend.CreateOffscreenRenderer) No software renderer: {0}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, surface);
}

// A path set by SetFontPath comes first, then the environment variable, then the fixed path. A
// variable that is set but empty counts as not set. Whether the file exists is not checked.
std::filesystem::path FontPath() {
    if (!fontOverride.empty()) return fontOverride;
    if (const char* env = std::getenv("SKERRY_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::filesystem::path BoldFontPath() {
    if (const char* env = std::getenv("SKERRY_BOLD_FONT"); env && *env) return env;
    const std::filesystem::path regular = FontPath();
    // Built from the regular font's name, so DejaVuSans.ttf leads to DejaVuSans-Bold.ttf in the
    // same folder, and a path set by SetFontPath carries over to the bold face.
    return regular.parent_path() / (regular.stem().string() + "-Bold" + regular.extension().string());
}

// An empty path takes the override away again.
void SetFontPath(std::filesystem::path file) { fontOverride = std::move(file); }

} // namespace engine::sdl
