// The window-less frame loop: fixed frame times, scripted touches, any renderer. Without one nothing is drawn
// (nobody would read the draw calls); the screen keeps the no-op renderer's size.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/TouchTracker.h"

namespace engine::headless {

// A scripted pointer event, applied at the start of the given frame (frames count from 1).
struct ScriptedTouch {
    enum class Kind { Down, Move, Up, Cancel };
    int frame = 1;
    int finger = 0; // the script's own finger number
    Kind kind = Kind::Down;
    Vec2 position{}; // screen space
};

class HeadlessLoop {
public:
    explicit HeadlessLoop(float frameSeconds = 1.0f / 60.0f, Renderer* renderer = nullptr);

    void Script(ScriptedTouch touch);
    void Script(const std::vector<ScriptedTouch>& touches);

    // Runs one frame; returns false once the application asked to quit.
    bool Step();
    // Runs up to `frames` frames (stopping early on quit); returns the number run.
    int Run(int frames);
    int FramesRun() const { return framesRun; }
    float FrameSeconds() const { return frameSeconds; }

private:
    float frameSeconds;
    Renderer* renderer; // none: frames are not drawn
    int framesRun = 0;
    TouchTracker tracker;
    std::multimap<int, ScriptedTouch> script;
};

} // namespace engine::headless
