/*
 * Keeps one bonus line: Set and Clear change the modifier, and both end in UpdateUI, which decides
 * visibility and renews the time text.
 */
#include "ui/resources/panel_ModifierDisplay.h"

#include <cmath>

#include <fmt/format.h>

std::string panel_ModifierDisplay::TimeRemaining(float seconds) {
    const float hours = std::floor(seconds / 3600.0f);
    // Rounding up can give a full 60, carried into the hours below: 7150 seconds is 1 hour and
    // 59.17 minutes, shown as "2hr".
    const float minutes = std::ceil(seconds / 60.0f - 60.0f * hours);
    if (hours <= 0.0f) return fmt::format("{0}min", minutes);
    if (minutes == 60.0f) return fmt::format("{0}hr", hours + 1.0f);
    return fmt::format("{0}hr {1}min", hours, minutes);
}

void panel_ModifierDisplay::Set(const ResourceModifierPtr& value, const std::string& text) {
    modifier = value;
    modificationNameText = text;
    arrow = modifier && modifier->perpetual ? Arrow::Perpetual : Arrow::Timed;
    UpdateUI();
}

void panel_ModifierDisplay::Clear() {
    modifier.reset();
    UpdateUI();
}

void panel_ModifierDisplay::UpdateUI() {
    visible = modifier && (modifier->perpetual || modifier->remainingTime > 0.0f);
    if (!visible) return;
    timeRemainingText = modifier->perpetual ? "Permanent" : TimeRemaining(modifier->remainingTime);
}
