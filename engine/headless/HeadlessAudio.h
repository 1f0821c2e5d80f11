// The headless mixer: the same mix as a device would play, rendered offline into a buffer (tests, the
// console's sound commands and recordings). Headless frames move the sound on by their time: mixed into the
// recording while one runs, else skipped without mixing.
#pragma once
#include <vector>

namespace engine::headless {

class HeadlessAudio {
public:
    // Mixes the next `frames` frames (interleaved stereo).
    static std::vector<float> Render(int frames);
    static std::vector<float> RenderSeconds(double seconds);

    static void StartRecording();
    // The frames mixed since StartRecording; stops it.
    static std::vector<float> StopRecording();
    static bool Recording();

    // One headless frame's time has passed (called by the headless loop).
    static void Advance(double seconds);
};

} // namespace engine::headless
