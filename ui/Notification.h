// Notification: the base of the modal messages, with the accept, cancel and close actions set by whoever
// opened it. The grow and shrink animation is the interface's; here a close finishes at once, so the close
// action runs then.
#pragma once
#include <functional>

#include "core/Prompt.h"

class Notification : public Prompt {
  public:
    virtual void Display() { active = true; }
    // Clears every action after running the close action, so each opening sets its own.
    virtual void Close();
    // Closed at once with no action set and none run (a reset of the process-wide state).
    void Reset();

  protected:
    // Close, then the action (a button that closes its message and then reports): the action runs while the
    // message shrinks, before the close action.
    void CloseThen(std::function<void()> action);
    void OnAnimatorFinish();
    // A copy runs: the action may reset the notification it came from.
    static void Call(std::function<void()> action) {
        if (action) action();
    }
};
