/*
 * Maps a pointer position along the track to a value, and the value back to anchors for the fill
 * and handle. A press or move goes through SetFromPointer to SetValue, which raises the event; the
 * children follow at the next OnLayout.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiHash.h"

namespace engine {

void UiSlider::SetValue(float v, bool notify) {
    // The ends are sorted because std::clamp needs low before high, and a slider may run from 10
    // down to 0.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after snapping, so dragging from 2.8 to 3.4 in whole numbers stays at 3 and raises
    // nothing.
    if (v == value) return;
    value = v;
    if (notify) ValueChanged.Raise(value);
}

float UiSlider::NormalizedValue() const {
    // Equal ends would divide by zero, so they give 0.
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiSlider::OnLayout(UiLayoutContext&, const UiNode& node) {
    // Remembered because Describe has no node to ask whether a parent is disabled.
    groupInteractable = node.interactable;
    const float t = NormalizedValue();
    if (fill) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (handle) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void UiSlider::SetFromPointer(Vec2 screen, const UiNode& node) {
    Vec2 local;
    if (!groupInteractable || !interactable || node.size.x <= 0 || !node.toScreen.Invert(screen, local)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(local.x / node.size.x, 0.0f, 1.0f));
}

void UiSlider::OnPointerDown(const UiPointer& pointer, const UiNode& node) { SetFromPointer(pointer.position, node); }

void UiSlider::OnPointerMove(const UiPointer& pointer, const UiNode& node) { SetFromPointer(pointer.position, node); }

std::size_t UiSlider::LookKey() const { return UiHash{}.Add(UiImage::LookKey()).Add(value).value; }

std::string UiSlider::Describe() const {
    std::string d = "slider " + std::to_string(value);
    if (wholeNumbers) d = "slider " + std::to_string(static_cast<long long>(value));
    return d + (interactable && groupInteractable ? "" : " (disabled)");
}

} // namespace engine
