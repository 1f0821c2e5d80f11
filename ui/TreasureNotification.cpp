#include "ui/TreasureNotification.h"

#include "audio/AudioUI.h"
#include "core/Log.h"
#include "ui/Notifications.h"

bool TreasureNotification::DisplayTreasure(int level) {
    switch (level) {
    case 0: chestName = "Wooden Chest"; break;
    case 1: chestName = "Bronze Chest"; break;
    case 2: chestName = "Silver Chest"; break;
    case 3: chestName = "Gold Chest"; break;
    default: break;
    }
    buttonsInteractable = true;
    Display();
    return true;
}

void TreasureNotification::OpenNowButtonTouch() {
    if (!buttonsInteractable) return;
    Log::Print("(TreasureNotification.OpenNowButtonTouch) Open now called!");
    buttonsInteractable = false;
    CloseThen(OnAccept);
    AudioUI::PlaySelect();
}

void TreasureNotification::LaterButtonTouch() {
    if (!buttonsInteractable) return;
    buttonsInteractable = false;
    CloseThen(OnCancel);
    AudioUI::PlayDeselect();
}

TreasureNotification& Notifications::Treasure() {
    static TreasureNotification notification;
    return notification;
}

TreasureNotification* Notifications::DisplayNotificationTreasure(int chestLevel) {
    return Treasure().DisplayTreasure(chestLevel) ? &Treasure() : nullptr;
}
