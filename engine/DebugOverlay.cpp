/*
 * Keeps the newest log lines, dropping the oldest beyond MaxLines, and measures the frame rate.
 */
#include "engine/DebugOverlay.h"

namespace engine {

void DebugOverlay::AddLine(std::string_view line) {
    lines.emplace_back(line);
    while (lines.size() > MaxLines) lines.pop_front();
}

void DebugOverlay::ClearLines() { lines.clear(); }

void DebugOverlay::CountFrame(float deltaSeconds, bool drawn) {
    sampleTime += deltaSeconds;
    if (drawn) ++sampleFrames;
    if (sampleTime >= 1.0f) {
        // Divides by the real sample length: 30 frames in 1.2 seconds give 25.
        framesPerSecond = static_cast<float>(sampleFrames) / sampleTime;
        sampleTime = 0.0f;
        sampleFrames = 0;
    }
}

} // namespace engine
