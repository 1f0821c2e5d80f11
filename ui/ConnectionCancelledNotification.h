// The loading scene's message after the player cancels the wait: continue or try again; both close it.
// The session's entry point to this notification; completed by the notifications work (look, sound, animation).
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ui.h"

class ConnectionCancelledNotification : public engine::Component {
public:
    // Set by the scene builder: the message's panel object and its two buttons.
    engine::SceneObject* panel = nullptr;
    engine::UiButton* continueButton = nullptr;
    engine::UiButton* tryAgainButton = nullptr;

    std::function<void()> OnAccept; // continue
    std::function<void()> OnCancel; // try again
    // Runs once the message has finished closing, whichever button closed it.
    std::function<void()> OnClosed;

    void OnCreate() override;
    // Opens the message; false when it is already open.
    bool Display();
    void Close();
    bool IsOpen() const { return open; }

private:
    void Choose(bool accept);
    bool open = false;
};
