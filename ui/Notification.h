// Notification: the base of the modal messages, with the accept, cancel and close actions set by whoever
// opened it. The grow and shrink animation is the interface's; here a close finishes at once, so the close
// action runs then.
#pragma once
#include <functional>

class Notification {
  public:
    virtual ~Notification() = default;

    std::function<void()> OnAccept;
    std::function<void()> OnCancel;
    std::function<void()> OnClose;

    bool Active() const { return active; }
    virtual void Display() { active = true; }
    // Clears every action after running the close action, so each opening sets its own.
    virtual void Close();

  protected:
    // Close, then the action (a button that closes its message and then reports): the action runs while the
    // message shrinks, before the close action.
    void CloseThen(std::function<void()> action);
    void OnAnimatorFinish();
    static void Call(const std::function<void()>& action) {
        if (action) action();
    }

    bool active = false;
};
