/*
 * Derives one uniform scale from the screen's size and DPI, and divides pixel measures by it to
 * get canvas units.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/Screen.h"

namespace engine {

float UiCanvas::ScaleFor(Vec2 screen, float dpi) {
    const float byWidth = screen.x / ReferenceResolution.x;
    const float byHeight = screen.y / ReferenceResolution.y;
    float scale = std::min(byWidth, byHeight);
    if (dpi > 0.0f) {
        // At 1920 x 1080 and 320 DPI the fit gives 0.5625 but the floor 0.735, which wins. Capping
        // it at byWidth keeps the canvas at least 1080 units wide.
        const float touchFloor = TouchTargetMillimetres / 25.4f * dpi / TouchTargetUnits;
        scale = std::max(scale, std::min(touchFloor, byWidth));
    }
    return scale > 0.0f ? scale : 1.0f;
}

float UiCanvas::Scale() { return ScaleFor(Screen::Size(), Screen::Dpi()); }

Vec2 UiCanvas::Size() { return Screen::Size() / Scale(); }

Rect UiCanvas::SafeArea() {
    const float s = Scale();
    const Rect safe = Screen::SafeArea();
    return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

Rect UiCanvas::SafeAreaAnchors() {
    const Vec2 size = Screen::Size();
    const Rect safe = Screen::SafeArea();
    if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
    return {safe.x / size.x, safe.y / size.y, safe.width / size.x, safe.height / size.y};
}

} // namespace engine
