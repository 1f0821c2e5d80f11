// The frame's input: the touch list (the mouse acts as one finger) and the desktop extras (wheel, right drag).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions in screen space (pixels, origin bottom-left, y up).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 deltaPosition{}; // movement since the previous frame
};

struct InputFrame {
    std::vector<Touch> touches;
    // Desktop extras, raw: the game turns them into zoom and pan itself.
    Vec2 mousePosition{};
    bool mousePresent = false;
    float wheelDelta = 0.0f; // wheel steps this frame, positive away from the user
    bool rightButtonHeld = false;
    Vec2 rightDragDelta{};             // pointer movement while the right button is held, this frame
    std::vector<std::string> keysDown; // keys pressed this frame, by name ("Home", "H"), repeats left out
};

class Input {
public:
    static const std::vector<Touch>& Touches() { return frame.touches; }
    static int TouchCount() { return static_cast<int>(frame.touches.size()); }
    static const Touch& GetTouch(int index) { return frame.touches.at(static_cast<std::size_t>(index)); }

    static const InputFrame& Frame() { return frame; }
    static float WheelDelta() { return frame.wheelDelta; }
    static bool RightButtonHeld() { return frame.rightButtonHeld; }
    static Vec2 RightDragDelta() { return frame.rightDragDelta; }
    static Vec2 MousePosition() { return frame.mousePosition; }
    static bool MousePresent() { return frame.mousePresent; }
    static bool KeyDown(std::string_view name) {
        for (const auto& key : frame.keysDown)
            if (key == name) return true;
        return false;
    }

    // Frame loop side.
    static void SetFrame(InputFrame next) { frame = std::move(next); }
    static void Clear() { frame = {}; }

private:
    static inline InputFrame frame{};
};

} // namespace engine
