// The frame loop shared by every backend: one frame's steps, pause and resume, quit, the renderer in use.
#pragma once
#include <functional>

#include "engine/Input.h"
#include "engine/QuitSignals.h"
#include "engine/Renderer.h"

namespace engine {

// One frame: the frame time and input are set; the main-thread queue and the online services run; a
// requested scene load happens; interface presses reach the buttons; every component's first-frame call
// and Update run, then LateUpdate; destroyed objects go; the settings are saved if they changed; the
// scene is drawn and presented.
class Application {
public:
    // gapSeconds: time the backend held back from deltaSeconds (a stall), credited by the game as time away.
    static void RunFrame(float deltaSeconds, InputFrame input, double gapSeconds = 0.0);

    // Pause reaches every component's OnPause (and saves the settings); Resume its OnResume. Repeats are ignored.
    static void Pause();
    static void Resume();
    static bool IsPaused() { return paused; }

    // Asks the backend to stop: it pauses (so the game saves) and then leaves the loop.
    static void Quit() { quitRequested = true; }
    // A quit signal (QuitSignals) is a request too.
    static bool QuitRequested() { return quitRequested || QuitSignals::Received() != 0; }

    // The end of a run: pause if not paused, unload the scene, save the settings.
    static void Shutdown();

    static void SetRenderer(Renderer* renderer) { current = renderer; }
    static Renderer* GetRenderer() { return current; }

    // Called at the end of every frame, once the interface is laid out (development tools that report
    // what the frame shows); none by default.
    static void SetFrameEndHook(std::function<void()> hook) { frameEnd = std::move(hook); }

    // Development builds show the on-screen debug text.
    static bool IsDevelopmentBuild() { return development; }
    static void SetDevelopmentBuild(bool value) { development = value; }

    // Back to the state of a fresh process (tests).
    static void Reset();

private:
    static inline bool paused = false;
    static inline bool quitRequested = false;
    static inline Renderer* current = nullptr;
    static inline std::function<void()> frameEnd;
#ifdef SKERRY_RELEASE_BUILD
    static inline bool development = false;
#else
    static inline bool development = true;
#endif
};

} // namespace engine
