// panel_ComponentsView: what one unit of a resource is made of, or the "none" panel.
#pragma once
#include <string>
#include <vector>

#include "ui/resources/panel_ResourceCounterDisplay.h"

class panel_ComponentsView {
public:
    // An unknown type leaves the view as it was.
    void Set(const std::string& resourceType);

    std::string resource;
    bool nonePanelShown = true;
    std::vector<panel_ResourceCounterDisplay> componentPanels;
};
