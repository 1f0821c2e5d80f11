// LoadingFailureNotification: the message shown when the saved world cannot be loaded, offering a new game or another
// try.
#pragma once
#include <string>

#include "core/Event.h"
#include "persistence/Game.h"
#include "ui/Notification.h"

class LoadingFailureNotification : public Notification {
public:
    static constexpr const char* MessageTemplate =
        "Your world save data is in a unrecoverable state and requires a restart. Error: {0}";

    // The buttons' click events (the interface raises them).
    Event<> newGameButton;
    Event<> tryAgainButton;
    std::string errorMessage;

    // For a failure (any status above Successful) while the message is not open: the text with the names
    // of Game::Errors in the order they were met, each followed by a blank; the buttons' handlers; the
    // notification sound. Returns whether it was shown; otherwise nothing changes.
    bool DisplayLoadingFailureCode(LoadingStatus status);

    // A new world: "FirstTimePlayer" 1, the save files deleted (saving back on), and the reload.
    void OnNewGameButtonTouch();
    // The same files are loaded again by the reload.
    void OnTryAgainButtonTouch();

private:
    void RemoveButtonHandlers();
};
