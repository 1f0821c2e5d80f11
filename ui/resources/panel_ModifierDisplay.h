// panel_ModifierDisplay: one line of a resource's bonuses ("2x Income", "-50% lumber") with its time left.
#pragma once
#include <string>

#include "economy/ResourceModifier.h"

class panel_ModifierDisplay {
public:
    enum class Arrow { Perpetual, Timed };

    void Set(const ResourceModifierPtr& modifier, const std::string& text);
    void Clear();
    // Every frame: the time left; a line whose modifier has run out, or that has none, hides.
    void UpdateUI();

    ResourceModifierPtr modifier;
    bool visible = false;
    Arrow arrow = Arrow::Timed;
    std::string modificationNameText;
    std::string timeRemainingText;

    // "59min", "1hr 1min", "2hr": hours and minutes left, the minutes rounded up.
    static std::string TimeRemaining(float seconds);
};
