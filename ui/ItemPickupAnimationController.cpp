/*
 * Queues a flight for each found item, dropping the oldest beyond 64, and plays its sound.
 */
#include "ui/ItemPickupAnimationController.h"

#include "audio/AudioUI.h"

void ItemPickupAnimationController::AnimateNewItem(const ItemData& itemData, float screenX, float screenY) {
    if (flights.size() >= 64) flights.erase(flights.begin());
    flights.push_back(Flight{itemData.Type(), Vec2{screenX, screenY}});
    AudioUI::PlayItem();
}
