/*
 * Looks the resource up in the pool on each update; without an entry, the line is hidden and its
 * text emptied.
 */
#include "ui/resources/ResourceDetailsStatsController.h"

#include "economy/Numbers.h"
#include "economy/ResourcePool.h"

void ResourceDetailsStatsController::UpdateUI() {
    const Stock* held = ResourcePool::Assets().Find(resource);
    assetsShown = held != nullptr;
    assetsText = held ? Numbers::GetShorthand(held->CountLong(), false, false) : std::string();
}
