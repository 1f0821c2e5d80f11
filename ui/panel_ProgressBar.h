// panel_ProgressBar: a bar whose fill grows from `smallestValue` units (at 0) to the full width (at 1).
#pragma once
#include "engine/Component.h"

namespace engine {
class UiElement;
class UiImage;
} // namespace engine

class panel_ProgressBar : public engine::Component {
public:
    engine::UiImage* progressBar = nullptr; // the fill, anchored to the left edge of `mainRect`
    engine::UiElement* mainRect = nullptr;  // the bar's whole rectangle
    float smallestValue = 0.0f;

    // Clamped to [0, 1].
    void SetValue(float value);
    float Value() const { return value; }
    // The fill's width for a value, given the full width.
    static float FillWidth(float value, float smallest, float fullWidth);

private:
    float value = 0.0f;
};
