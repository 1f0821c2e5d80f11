/*
 * Runs the tutorial's message box, one shared object held by Notifications. A message goes from
 * DisplayNotificationTutorial to ShowMessage, which fills and opens the box; a continue touch
 * closes it and runs its accept action. A message lacking a title or a text opens nothing and
 * gives a null result.
 */
#include "ui/TutorialNotification.h"

#include "audio/AudioUI.h"
#include "core/Log.h"
#include "ui/Notifications.h"

bool TutorialNotification::DisplayTutorialMessage(const TutorialNotificationMessage& message) {
    if (!message.HasContent()) return false;
    ShowMessage(message);
    return true;
}

void TutorialNotification::ShowMessage(const TutorialNotificationMessage& message) {
    Log::Print("(TutorialNotification.ShowMessage) Showing message.");
    if (!init) {
        Log::Print("(TutorialNotification.ShowMessage) Initializing notification...");
        init = true;
        Log::Print("(TutorialNotification.ShowMessage) Initialized.");
    }
    titleText = message.title;
    messageText = message.message;
    offset = message.offset;
    Display();
    // TickRefresh answers false at 2, true at 1, then false at 0, so the fit happens once per
    // opening.
    refreshCounter = 2;
    continueInteractable = true;
    AudioUI::PlayNotification();
}

void TutorialNotification::ContinueButtonTouch() {
    // A second touch does nothing until ShowMessage enables the button again.
    if (!continueInteractable) return;
    continueInteractable = false;
    // Copied and called last: the action may open the next message in this same box, which a later
    // Close would shut.
    auto accept = OnAccept;
    Close();
    AudioUI::PlaySelect();
    Call(accept);
}

bool TutorialNotification::TickRefresh() {
    if (refreshCounter <= 0) return false;
    const bool fit = refreshCounter == 1;
    --refreshCounter;
    return fit;
}

TutorialNotification& Notifications::Tutorial() {
    static TutorialNotification notification;
    return notification;
}

TutorialNotification* Notifications::DisplayNotificationTutorial(const TutorialNotificationMessage& message) {
    return Tutorial().DisplayTutorialMessage(message) ? &Tutorial() : nullptr;
}
