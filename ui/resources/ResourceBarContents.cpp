/*
 * Chooses resources for the bar by walking the definitions table from its end, or by asking the
 * selected building. The quick bar functions empty the row first and then assign until it is full,
 * so the order of assignment decides what is left out. KnownResources only returns a list and
 * changes no row.
 */
#include "ui/resources/ResourceBarContents.h"

#include "core/Log.h"
#include "economy/Building.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "ui/resources/panel_ResourceRow.h"

namespace ResourceBarContents {

void SetDefaultQuickbar(panel_ResourceRow& row) {
    row.ResetRow();
    const auto& list = ResourcesData::ResourceList();
    for (auto it = list.rbegin(); it != list.rend() && !row.Full(); ++it)
        if (ResourcePool::Assets().Contains((*it)->Type)) row.TryAssignResource((*it)->Type);
}

void SetBuildingQuickbar(panel_ResourceRow& row, const Building* building) {
    if (!building) {
        Log::PrintError("(menu_ResourceControllerNEW.OnSelectionChange) Logic error! No building was selected!");
        SetDefaultQuickbar(row);
        return;
    }
    row.ResetRow();
    // Skips what the row already shows, so a resource that is both an upgrade cost and a component
    // takes one place. Once the row is full, later additions are dropped: components go first,
    // then costs.
    auto add = [&row](const std::string& type) {
        if (!type.empty() && !row.Full() && !row.Shows(type)) row.TryAssignResource(type);
    };
    // A building without production (the launch pad) has no product and so no components to show.
    const std::vector<Stock>& processes = building->UpgradedProcesses();
    // Only the first process counts as the product.
    const std::string product = processes.empty() ? std::string() : processes.front().resource;
    add(product);
    for (const Stock& cost : building->NextUpgradeCosts())
        if (cost.resource != "workers") add(cost.resource);
    // The lookup in the definitions guards the dereference on the next line.
    if (ResourcesData::GetDataOriginal(product))
        for (const Stock& component : ResourcesData::GetData(product)->Components) add(component.resource);
}

std::vector<std::string> KnownResources() {
    std::vector<std::string> known;
    const auto& list = ResourcesData::ResourceList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::string& type = (*it)->Type;
        // A resource that is not held still counts as known when something can make or use it.
        if (ResourcePool::Assets().Contains(type) || ResourcePool::RevenuesCapacity().Contains(type) ||
            ResourcePool::ExpensesCapacity().Contains(type))
            known.push_back(type);
    }
    return known;
}

} // namespace ResourceBarContents
