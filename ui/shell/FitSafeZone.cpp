/*
 * Copies the safe area into the anchors of its own element, and rewrites them just when the area
 * has changed.
 */
#include "ui/shell/FitSafeZone.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"

void FitSafeZone::OnCreate() { Fit(); }

void FitSafeZone::LateUpdate() { Fit(); }

void FitSafeZone::Fit() {
    auto* rect = Object().GetComponent<engine::UiElement>();
    if (!rect) return;
    const engine::Rect safe = engine::UiCanvas::SafeAreaAnchors();
    // The remembered area starts with negative values, so the first real area counts as a change.
    if (safe == applied) return;
    applied = safe;
    rect->anchorMin = {safe.x, safe.y};
    rect->anchorMax = {safe.x + safe.width, safe.y + safe.height};
}
