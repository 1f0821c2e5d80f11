// The on-screen debug text of development builds: recent log lines and the frame rate, drawn over everything.
#pragma once
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class DebugOverlay {
public:
    static bool Visible() { return visible; }
    static void SetVisible(bool value) { visible = value; }
    static bool ShowFrameRate() { return showFrameRate; }
    static void SetShowFrameRate(bool value) { showFrameRate = value; }

    static void AddLine(std::string_view line);
    static void ClearLines();
    static const std::deque<std::string>& Lines() { return lines; }
    static constexpr std::size_t MaxLines = 40;

    // Frame loop side: frames drawn per second over the last second (frames skipped because nothing
    // changed do not count; the figure changes at most once a second, so it costs at most one redraw then).
    static void CountFrame(float deltaSeconds, bool drawn = true);
    static float FramesPerSecond() { return framesPerSecond; }

private:
    static inline bool visible = false;
    static inline bool showFrameRate = true;
    static inline std::deque<std::string> lines{};
    static inline float framesPerSecond = 0.0f;
    static inline float sampleTime = 0.0f;
    static inline int sampleFrames = 0;
};

} // namespace engine
