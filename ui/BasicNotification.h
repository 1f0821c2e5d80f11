// BasicNotification: a message with an accept and a cancel button (a confirmation).
#pragma once
#include <string>

#include "ui/Notification.h"

class BasicNotification : public Notification {
public:
    std::string title;
    std::string message;
    std::string acceptLabel = "OK";
    std::string cancelLabel = "Cancel";

    void DisplayBasic() { Display(); }
    // Each closes and then reports, once per opening.
    void AcceptButtonTouch();
    void CancelButtonTouch();
};
