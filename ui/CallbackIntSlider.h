// CallbackIntSlider: an integer slider that reports its 0..1 position after snapping to a step.
#pragma once
#include <functional>

#include "ui/IntSlider.h"

class CallbackIntSlider : public IntSlider {
public:
    // Called with step / maximum after every move of the slider.
    std::function<void(float)> onValueChanged;

    void OnValueChange(float value) override;
    // The snapped position in [0, 1].
    float SnappedValue() const;
};
