/*
 * Shows the winning message and turns its two buttons into OnAccept or OnCancel. buttonsConnected
 * gates both: opening sets it and closing clears it, so once a press has closed the message
 * further presses do nothing until it is shown again.
 */
#include "ui/WinningNotification.h"

#include "audio/AudioUI.h"
#include "ui/Notifications.h"

bool WinningNotification::ShowNewNotification() {
    AudioUI::PlayNotification();
    Display();
    buttonsConnected = true;
    return true;
}

void WinningNotification::NewGameButtonTouch() {
    if (!buttonsConnected) return;
    Call(OnAccept);
    CloseNotification();
}

void WinningNotification::ContinueButtonTouch() {
    if (!buttonsConnected) return;
    Call(OnCancel);
    CloseNotification();
}

void WinningNotification::CloseNotification() {
    buttonsConnected = false;
    Close();
}

WinningNotification& Notifications::Winning() {
    static WinningNotification notification;
    return notification;
}

WinningNotification* Notifications::DisplayNotificationWinning() {
    return Winning().ShowNewNotification() ? &Winning() : nullptr;
}
