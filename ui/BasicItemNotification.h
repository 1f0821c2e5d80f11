// BasicItemNotification: offers a consumable item for use now or later.
#pragma once
#include "progression/ItemData.h"
#include "ui/Notification.h"

class BasicItemNotification : public Notification {
public:
    const ItemData* item = nullptr;
    bool useInteractable = false;
    bool laterInteractable = false;

    // False without an item; the use button works only for consumables.
    bool DisplayItem(const ItemData* shown);
    void UseButtonTouch();
    void LaterButtonTouch();
};
