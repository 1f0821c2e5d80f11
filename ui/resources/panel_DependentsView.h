// panel_DependentsView: the held resources that consume a resource, each with how much of it one unit needs.
#pragma once
#include <string>
#include <vector>

#include "ui/resources/panel_ResourceCounterDisplay.h"

class panel_DependentsView {
public:
    void Set(const std::string& resourceType);

    bool nonePanelShown = true;
    std::vector<panel_ResourceCounterDisplay> dependentPanels;
};
