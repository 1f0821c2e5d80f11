/*
 * Rebuilds a resource's component counters from its definition; GetDataOriginal tests whether the
 * type is known, GetData supplies the amounts.
 */
#include "ui/resources/panel_ComponentsView.h"

#include "economy/ResourcesData.h"

void panel_ComponentsView::Set(const std::string& resourceType) {
    if (!ResourcesData::GetDataOriginal(resourceType)) return;
    resource = resourceType;
    const Resource* definition = ResourcesData::GetData(resourceType);
    componentPanels.clear();
    for (const Stock& component : definition->Components) componentPanels.emplace_back().Set(component);
    nonePanelShown = componentPanels.empty();
}
