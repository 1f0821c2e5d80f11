/*
 * Turns a value from 0 to 1 into a width and stretches the fill to it from the left edge.
 */
#include "ui/panel_ProgressBar.h"

#include <algorithm>

#include "engine/ui/UiImage.h"

float panel_ProgressBar::FillWidth(float value, float smallest, float fullWidth) {
    // With smallest 20 and fullWidth 220, a value of 0.5 gives 20 + 0.5 * 200 = 120.
    return smallest + std::clamp(value, 0.0f, 1.0f) * (fullWidth - smallest);
}

void panel_ProgressBar::SetValue(float newValue) {
    // Stored before the null check, so Value() is right even without elements.
    value = std::clamp(newValue, 0.0f, 1.0f);
    if (!progressBar || !mainRect) return;
    const float width = FillWidth(value, smallestValue, mainRect->RectSize().x);
    progressBar->anchorMin = {0.0f, 0.0f};
    progressBar->anchorMax = {0.0f, 1.0f};
    progressBar->offsetMin = {0.0f, 0.0f};
    progressBar->offsetMax = {width, 0.0f};
}
