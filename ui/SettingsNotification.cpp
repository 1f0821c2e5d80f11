#include "ui/SettingsNotification.h"

#include "audio/AudioUI.h"
#include "input/PlayerInput.h"
#include "progression/WinGameHandler.h"
#include "ui/Notifications.h"

SettingsNotification::SettingsNotification() {
    restartNotification.title = "Start a new game?";
    restartNotification.message = "Your island and everything on it will be lost.";
    restartNotification.acceptLabel = "Restart";
    restartNotification.cancelLabel = "Cancel";
}

bool SettingsNotification::DisplaySettings() {
    if (active) return false;
    Display();
    listenersAttached = true;
    return true;
}

void SettingsNotification::OnRestartButtonTouch() {
    if (!listenersAttached) return;
    inputBlockerActive = true;
    restartNotification.Display();
    restartNotification.OnAccept = [] { RestartGame(); };
    restartNotification.OnCancel = [] { AudioUI::PlayDeselect(); };
    restartNotification.OnClose = [this] { inputBlockerActive = false; };
}

void SettingsNotification::RestartGame() { WinGameHandler::StartNewGame(); }

void SettingsNotification::OnExitButtonTouch() {
    if (!listenersAttached) return;
    auto cancel = OnCancel;
    Close();
    listenersAttached = false;
    if (cancel) cancel();
    AudioUI::PlayDeselect();
}

void SettingsNotification::OpenFromButton() {
    SettingsNotification* shown = Notifications::DisplayNotificationSettings();
    if (!shown) return;
    AudioUI::PlayNotification();
    shown->OnCancel = [] { PlayerInput::TransitionTo(PlayerInput::PlayState()); };
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
}

SettingsNotification& Notifications::Settings() {
    static SettingsNotification notification;
    return notification;
}

SettingsNotification* Notifications::DisplayNotificationSettings() {
    return Settings().DisplaySettings() ? &Settings() : nullptr;
}
