/*
 * Holds the components of a product with their sprites and alerts. SetParentResource rebuilds the
 * list and calls UpdateUI, so the alerts are right at once; later calls to UpdateUI just compare
 * the stocks again.
 */
#include "ui/resources/panel_ResourceComponentDisplay.h"

#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

void panel_ResourceComponentDisplay::SetParentResource(const std::string& type) {
    parent = type;
    components.clear();
    if (!ResourcesData::GetDataOriginal(type)) return;
    for (const Stock& component : ResourcesData::GetData(type)->Components) {
        const Resource* definition = ResourcesData::GetDataOriginal(component.resource);
        components.push_back({component.resource, definition ? definition->Sprite : std::string(), false});
    }
    UpdateUI();
}

void panel_ResourceComponentDisplay::UpdateUI() {
    for (Component& component : components) component.alert = ResourcePool::Assets()[component.resource].amount == 0.0;
}
