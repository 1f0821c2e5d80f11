/*
 * Lets the base slider handle a move first, then reports the step as a fraction of the maximum: 3
 * of 4 gives 0.75.
 */
#include "ui/CallbackIntSlider.h"

void CallbackIntSlider::OnValueChange(float value) {
    IntSlider::OnValueChange(value);
    if (onValueChanged) onValueChanged(SnappedValue());
}

float CallbackIntSlider::SnappedValue() const {
    // A maximum of zero gives 0 instead of a division by zero.
    return maximum > 0 ? static_cast<float>(setValue) / static_cast<float>(maximum) : 0.0f;
}
