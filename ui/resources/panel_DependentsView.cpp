/*
 * Lists the consumers of a resource from the Dependents map of the current flow, with a counter
 * for each. With no flow, definition or entry the list stays empty and the none panel shows.
 */
#include "ui/resources/panel_DependentsView.h"

#include "economy/ResourceNetworkValues.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

void panel_DependentsView::Set(const std::string& resourceType) {
    dependentPanels.clear();
    const ResourceNetworkValues* flow = ResourcePool::RealResourceFlow();
    const Resource* resource =
        ResourcesData::GetDataOriginal(resourceType) ? ResourcesData::GetData(resourceType) : nullptr;
    if (flow && resource) {
        // The map is keyed by definition pointer, so the lookup needs the one from GetData.
        const auto found = flow->Dependents.find(resource);
        if (found != flow->Dependents.end())
            for (const Resource* consumer : found->second) {
                double perUnit = 0.0;
                for (const Stock& component : consumer->Components)
                    if (component.resource == resourceType) perUnit = component.amount;
                panel_ResourceCounterDisplay& counter = dependentPanels.emplace_back();
                counter.Set(Stock(consumer->Type, perUnit));
            }
    }
    nonePanelShown = dependentPanels.empty();
}
