// A horizontal slider: pressing or dragging along the track sets the value; with whole numbers it snaps to
// integer steps and reports each change once, after snapping. The fill and handle children follow the value.
#pragma once
#include "core/Event.h"
#include "engine/ui/UiImage.h"

namespace engine {

class UiSlider : public UiImage {
public:
    UiSlider() { raycastTarget = true; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Stretched from the left edge to the value (anchors 0..t across); may be none.
    UiElement* fill = nullptr;
    // Centred on the value (anchors t..t); may be none.
    UiElement* handle = nullptr;
    Event<float> ValueChanged;

    float Value() const { return value; }
    // Clamps (and snaps) the value; `notify` raises ValueChanged when it changed.
    void SetValue(float v, bool notify = true);
    // The value as a fraction of the range.
    float NormalizedValue() const;

    void OnLayout(UiLayoutContext&, const UiNode& node) override;
    bool TakesPress() const override { return true; }
    // Keeps its drag: a slider in a scroll view is dragged, not scrolled.
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const UiPointer& pointer, const UiNode& node) override;
    void OnPointerMove(const UiPointer& pointer, const UiNode& node) override;
    std::size_t LookKey() const override;
    std::string Describe() const override;

private:
    void SetFromPointer(Vec2 screen, const UiNode& node);
    float value = 0.0f;
    bool groupInteractable = true;
};

} // namespace engine
