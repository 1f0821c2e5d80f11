// SaveFailedNotification: tells the player that the island could not be saved just now (a full disk, a folder
// that cannot be written), that nothing saved before is lost, and what helps.
#pragma once
#include "ui/Notification.h"

class SaveFailedNotification : public Notification {
public:
    static constexpr const char* Title = "Your island could not be saved";
    static constexpr const char* Message =
        "Your device may be out of space. Free some space, and Skerry will try again in a minute. "
        "Nothing saved before is lost.";

    // Plays the notification sound and opens; refused (false) while it is open.
    bool DisplaySaveFailed();
    void OkButtonTouch();
};
