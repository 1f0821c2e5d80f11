// WinningNotification: the winning message, offering a new game or to keep playing.
#pragma once
#include "ui/Notification.h"

class WinningNotification : public Notification {
public:
    bool buttonsConnected = false;

    // Always true: plays the notification sound and displays.
    bool ShowNewNotification();
    // Both buttons work once the opening has finished (at once here); each then closes the message.
    void NewGameButtonTouch();
    void ContinueButtonTouch();
    void CloseNotification();
};
