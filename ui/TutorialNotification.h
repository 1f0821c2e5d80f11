// TutorialNotification: the tutorial's message box: a title, a message and a continue button, placed at
// the message's offset. Its panel fits its height to the message text on the second frame after it opens,
// once the text has been laid out, and the grow animation takes that height.
#pragma once
#include <string>

#include "core/Vec.h"
#include "ui/Notification.h"

// A designer record of one tutorial message.
struct TutorialNotificationMessage {
    std::string title;
    std::string message;
    Vec2 offset{}; // the message panel's anchored position
    bool HasContent() const { return !title.empty() && !message.empty(); }
};

class TutorialNotification : public Notification {
public:
    std::string titleText;
    std::string messageText;
    Vec2 offset{};
    bool init = false;
    std::int32_t refreshCounter = 0;
    bool continueInteractable = false;

    // Shows the message when it has content; returns whether it did.
    bool DisplayTutorialMessage(const TutorialNotificationMessage& message);
    void ShowMessage(const TutorialNotificationMessage& message);
    // Continue: closed, the select sound, then the accept action.
    void ContinueButtonTouch();
    // After each frame's updates: counts the refresh down; true on the frame the panel must fit its height.
    bool TickRefresh();
};
