// ExplorationWorkersSlider: the workers committed to exploration; committed plus free workers stay at its
// maximum.
#pragma once
#include <functional>

#include "ui/IntSlider.h"

class ExplorationWorkersSlider : public IntSlider {
public:
    std::function<void()> OnValueChangeHandler;

    void OnValueChange(float value) override;
    // When the exploration menu opens.
    void RefreshUI();
    // Every frame while shown: the maximum follows the workers the economy makes or uses.
    void Update();

    static std::int32_t FreeWorkers();
};
