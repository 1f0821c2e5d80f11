// The frame's time: elapsed seconds of the current frame and the frame count. Set by the frame loop.
#pragma once
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds elapsed since the previous frame (the fixed frame time in headless runs).
    static float DeltaTime() { return deltaTime; }
    // Frames run so far; the first frame is number 1.
    static std::int64_t FrameCount() { return frameCount; }
    // Sum of the frames' elapsed seconds since the loop started.
    static double TimeSinceStart() { return timeSinceStart; }

    // Seconds the window backend held back from this frame: a stall (a laptop asleep with the window in
    // focus, a debugger) is not one long frame for the animations, but the game credits it as time away.
    static double FrameGap() { return frameGap; }

    // Frame loop side.
    static void BeginFrame(float delta, double gap = 0.0) {
        deltaTime = delta;
        frameGap = gap;
        ++frameCount;
        timeSinceStart += delta;
    }
    static void Reset() {
        deltaTime = 0.0f;
        frameGap = 0.0;
        frameCount = 0;
        timeSinceStart = 0.0;
    }

private:
    static inline float deltaTime = 0.0f;
    static inline double frameGap = 0.0;
    static inline std::int64_t frameCount = 0;
    static inline double timeSinceStart = 0.0;
};

} // namespace engine
