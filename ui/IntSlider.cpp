/*
 * Keeps an integer value, its slider position and its count text in step, whether the value, the
 * maximum or the position is changed.
 */
#include "ui/IntSlider.h"

#include <algorithm>
#include <cmath>

void IntSlider::SetValue(std::int32_t value) {
    setValue = std::min(value, maximum);
    sliderValue = maximum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0f, 1.0f) : 0.0f;
    countText = std::to_string(value);
}

void IntSlider::SetMax(std::int32_t max, bool preserveValue) {
    if (max == maximum) return;
    maximum = std::max(max, 0);
    if (preserveValue)
        SetValue(setValue);
    else
        OnValueChange(sliderValue);
}

// With a maximum of 10, position 0.25 gives 2.5 and so value 2, and SetValue then snaps the
// position to 0.2.
void IntSlider::OnValueChange(float value) {
    // The default rounding mode sends halves to the even neighbour.
    SetValue(static_cast<std::int32_t>(std::nearbyint(static_cast<double>(maximum) * value)));
}

void IntSlider::SetSliderValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    sliderValue = clamped;
    OnValueChange(clamped);
}
