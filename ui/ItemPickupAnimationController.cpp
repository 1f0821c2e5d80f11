#include "ui/ItemPickupAnimationController.h"

#include "audio/AudioUI.h"
#include "progression/Inventory.h"

void ItemPickupAnimationController::AnimateNewItem(const ItemData& itemData, float screenX, float screenY) {
    if (flights.size() >= 64) flights.erase(flights.begin());
    flights.push_back(Flight{itemData.Type(), Vec2{screenX, screenY}});
    Inventory::Add(itemData.Type());
    AudioUI::PlayItem();
}
