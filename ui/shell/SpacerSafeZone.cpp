/*
 * Anchors an element once, on creation, to the strip beyond the safe area's top or bottom edge.
 */
#include "ui/shell/SpacerSafeZone.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"

void SpacerSafeZone::OnCreate() {
    if (!rect) rect = Object().GetComponent<engine::UiElement>();
    safeZone = engine::UiCanvas::SafeAreaAnchors();
    if (!rect) return;
    const engine::Rect& s = safeZone;
    switch (SpacerPosition) {
    case SpacerPos::Top:
        // A safe area with y 0.05 and height 0.9 gives a strip from 0.95 to 1.
        rect->anchorMin = {s.x, s.y + s.height};
        rect->anchorMax = {1.0f, 1.0f};
        break;
    case SpacerPos::Bottom:
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {s.width + s.x, s.y};
        break;
    case SpacerPos::Right:
    case SpacerPos::Left: break;
    }
}
