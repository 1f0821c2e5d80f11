#include "ui/SaveFailedNotification.h"

#include "audio/AudioUI.h"
#include "ui/Notifications.h"

bool SaveFailedNotification::DisplaySaveFailed() {
    if (Active()) return false;
    AudioUI::PlayNotification();
    Display();
    return true;
}

void SaveFailedNotification::OkButtonTouch() {
    if (!Active()) return;
    CloseThen(OnAccept);
}

SaveFailedNotification& Notifications::SaveFailed() {
    static SaveFailedNotification notification;
    return notification;
}

SaveFailedNotification* Notifications::DisplayNotificationSaveFailed() {
    return SaveFailed().DisplaySaveFailed() ? &SaveFailed() : nullptr;
}
