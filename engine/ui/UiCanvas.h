// The canvas every interface element lies on: the screen measured in reference units (1080 x 1920 for a
// portrait phone), so panel sizes are written once and fit every window, DPI and safe area.
#pragma once
#include "core/Vec.h"
#include "engine/Rect.h"

namespace engine {

class UiCanvas {
public:
    static constexpr Vec2 ReferenceResolution{1080.0f, 1920.0f};
    // The smallest comfortable touch target, in millimetres, and the reference units a panel gives one.
    static constexpr float TouchTargetMillimetres = 7.0f;
    static constexpr float TouchTargetUnits = 120.0f;

    // Screen pixels per reference unit: the reference fits the screen (its width on tall phones, its
    // height on wide windows); where the display's DPI is known and the screen has room, never so small
    // that a touch target falls under 7 mm.
    static float Scale();
    static float ScaleFor(Vec2 screenPixels, float dpi);
    // The screen in reference units (origin bottom-left, y up).
    static Vec2 Size();
    // The safe area in reference units, and as fractions of the screen (for anchors).
    static Rect SafeArea();
    static Rect SafeAreaAnchors();
    // Screen pixels to canvas units and back.
    static Vec2 ToCanvas(Vec2 screen) { return screen / Scale(); }
    static Vec2 ToScreen(Vec2 canvas) { return canvas * Scale(); }
};

} // namespace engine
