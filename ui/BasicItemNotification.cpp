/*
 * Shows an item with a use and a later button, and closes with OnAccept or OnCancel depending on
 * the one touched.
 */
#include "ui/BasicItemNotification.h"

#include "audio/AudioUI.h"
#include "ui/Notifications.h"

bool BasicItemNotification::DisplayItem(const ItemData* shown) {
    if (!shown) return false;
    item = shown;
    useInteractable = shown->ItemClass() == ItemData::Classification::Basic;
    laterInteractable = true;
    Display();
    return true;
}

void BasicItemNotification::UseButtonTouch() {
    if (!useInteractable) return;
    // Both flags fall before closing, so neither a second touch nor the other button can answer
    // again until DisplayItem sets them anew.
    useInteractable = laterInteractable = false;
    CloseThen(OnAccept);
    AudioUI::PlaySelect();
}

void BasicItemNotification::LaterButtonTouch() {
    if (!laterInteractable) return;
    useInteractable = laterInteractable = false;
    CloseThen(OnCancel);
    AudioUI::PlayDeselect();
}

BasicItemNotification& Notifications::BasicItem() {
    static BasicItemNotification notification;
    return notification;
}

BasicItemNotification* Notifications::DisplayNotificationBasicItem(const ItemData* item) {
    return BasicItem().DisplayItem(item) ? &BasicItem() : nullptr;
}
