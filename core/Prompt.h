// A message the model opened through the interface, as the model sees it: the three actions it sets right
// after opening. The interface runs `OnAccept` or `OnCancel` when the player answers, and `OnClose` once the
// message has gone; a close clears all three, so each opening sets its own.
#pragma once
#include <functional>

class Prompt {
public:
    virtual ~Prompt() = default;

    std::function<void()> OnAccept;
    std::function<void()> OnCancel;
    std::function<void()> OnClose;

    // Open or opening.
    bool Active() const { return active; }

protected:
    bool active = false;
};
