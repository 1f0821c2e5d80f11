// IntSlider: an integer slider over the engine's 0..1 slider, with its count text.
#pragma once
#include <cstdint>
#include <string>

class IntSlider {
public:
    virtual ~IntSlider() = default;

    std::string countText = "0";
    // The engine slider's position, 0 to 1.
    float sliderValue = 0.0f;
    std::int32_t maximum = 1;
    std::int32_t setValue = 0;

    virtual void SetValue(std::int32_t value);
    virtual void SetMax(std::int32_t max, bool preserveValue);
    // The engine slider moved to a position in 0..1.
    virtual void OnValueChange(float value);
    // Moves the engine slider (clamped to 0..1), which reports the change.
    void SetSliderValue(float value);
};
