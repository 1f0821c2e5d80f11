// panel_ModifierOverview: the bonuses running on a resource, one line per revenue bonus and per component an
// efficiency bonus makes cheaper.
#pragma once
#include <string>
#include <vector>

#include "ui/resources/panel_ModifierDisplay.h"

class panel_ModifierOverview {
public:
    void Set(const std::string& resourceType);
    void UpdateUI();

    bool noBonusesShown = true;
    std::vector<panel_ModifierDisplay> modifierDisplays;
};
