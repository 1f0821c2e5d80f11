// LoadingFailureNotification: the failure text, and the new-game and try-again choices.
#include "ui/LoadingFailureNotification.h"

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "core/SceneController.h"
#include "engine/Settings.h"
#include "ui/Notifications.h"

bool LoadingFailureNotification::DisplayLoadingFailureCode(LoadingStatus status) {
    if (!IsLoadingFailure(status) || Active()) return false;
    std::string errors;
    for (const LoadingError error : Game::Errors) errors += std::string(LoadingErrorName(error)) + " ";
    errorMessage = fmt::format(fmt::runtime(MessageTemplate), errors);
    Display();
    // Clearing first leaves one handler on each button, even if the last closing did not come from
    // a button and so left its handlers in place.
    newGameButton.Clear();
    newGameButton.Add(this, [this] { OnNewGameButtonTouch(); });
    tryAgainButton.Clear();
    tryAgainButton.Add(this, [this] { OnTryAgainButtonTouch(); });
    AudioUI::PlayNotification();
    return true;
}

void LoadingFailureNotification::RemoveButtonHandlers() {
    newGameButton.Remove(this);
    tryAgainButton.Remove(this);
}

void LoadingFailureNotification::OnNewGameButtonTouch() {
    RemoveButtonHandlers();
    // Copied before Close, because closing clears OnAccept, and does so at once when no panel is
    // attached.
    const std::function<void()> accept = OnAccept;
    Close();
    Call(accept);
    // The flag and the deletion come before Reload, so the reloaded session starts from them.
    engine::Settings::SetInt("FirstTimePlayer", 1);
    SceneController::ClearAllFileData("savb", true);
    SceneController::Reload(false);
}

void LoadingFailureNotification::OnTryAgainButtonTouch() {
    RemoveButtonHandlers();
    // Copied for the same reason as the accept action: Close may already have cleared OnCancel
    // when it is called.
    const std::function<void()> cancel = OnCancel;
    Close();
    Call(cancel);
    SceneController::Reload(false);
}

LoadingFailureNotification& Notifications::LoadingFailure() {
    // Built on first use; later calls return the same instance.
    static LoadingFailureNotification notification;
    return notification;
}
