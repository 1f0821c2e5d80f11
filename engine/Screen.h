// The screen (window or offscreen target): size in pixels and the safe area. Set by the backend.
#pragma once
#include "engine/Rect.h"

namespace engine {

// Screen space: pixels, origin at the bottom-left corner, y upwards.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
    // The part not covered by notches and rounded corners, in screen space; the whole screen on desktop.
    static Rect SafeArea() {
        return hasSafeArea ? safeArea : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    }

    static void SetSize(int w, int h) {
        width = w;
        height = h;
    }
    static void SetSafeArea(Rect area) {
        safeArea = area;
        hasSafeArea = true;
    }
    static void ClearSafeArea() { hasSafeArea = false; }
    // Dots per inch of the display; 0 when unknown (offscreen).
    static float Dpi() { return dpi; }
    static void SetDpi(float value) { dpi = value; }

private:
    static inline int width = 540;
    static inline int height = 960;
    static inline Rect safeArea{};
    static inline bool hasSafeArea = false;
    static inline float dpi = 0.0f;
};

} // namespace engine
