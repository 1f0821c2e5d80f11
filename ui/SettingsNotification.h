// SettingsNotification: the settings dialog with its restart (new game, after a confirmation) and exit
// buttons.
#pragma once
#include "ui/BasicNotification.h"
#include "ui/Notification.h"

class SettingsNotification : public Notification {
public:
    SettingsNotification();
    bool inputBlockerActive = false;
    bool listenersAttached = false;
    // The restart confirmation: accept starts a new game, cancel keeps playing.
    BasicNotification restartNotification;

    // False when it is showing already.
    bool DisplaySettings();
    void OnRestartButtonTouch();
    static void RestartGame();
    void OnExitButtonTouch();
    // The settings button: opens the dialog, holding input until it is left.
    static void OpenFromButton();
};
