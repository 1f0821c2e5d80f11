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

    // Frame loop side.
    static void BeginFrame(float delta) {
        deltaTime = delta;
        ++frameCount;
        timeSinceStart += delta;
    }
    static void Reset() {
        deltaTime = 0.0f;
        frameCount = 0;
        timeSinceStart = 0.0;
    }

private:
    static inline float deltaTime = 0.0f;
    static inline std::int64_t frameCount = 0;
    static inline double timeSinceStart = 0.0;
};

} // namespace engine
