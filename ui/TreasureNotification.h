// TreasureNotification: the chest offer, open now or later.
#pragma once
#include <string>

#include "ui/Notification.h"

class TreasureNotification : public Notification {
public:
    std::string chestName;
    bool buttonsInteractable = false;

    // Always true: shows the level's name ("Wooden Chest" ... "Gold Chest") and displays.
    bool DisplayTreasure(int level);
    void OpenNowButtonTouch();
    void LaterButtonTouch();
};
