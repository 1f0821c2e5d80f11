// Notification: the base of the modal messages. Whoever opens one sets its accept, cancel and close actions
// (Prompt); the notification grows open from size 0 and shrinks closed again, and runs the close action once
// the shrinking has finished. A close clears every action, so each opening sets its own.
//
// The animation belongs to the notification's panel (NotificationPanel), which attaches itself when the
// scene creates it. Without a panel (the model's tests, no scene) a close finishes at once.
#pragma once
#include <functional>
#include <memory>

#include "core/AnimationCurve.h"
#include "core/Prompt.h"

class ValueAnimator;

class Notification : public Prompt {
public:
    // What a notification needs from the panel that shows it.
    class View {
    public:
        virtual ~View() = default;
        virtual void ShowPanel(bool shown) = 0;
        // The panel at `v` times its full size (0 closed, 1 open).
        virtual void SizePanel(float v) = 0;
    };

    Notification();
    ~Notification() override;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // Designer values: length and easing of the grow and shrink animation.
    float animationDuration = 0.18f;
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    virtual void Display();
    virtual void Close();
    // Closed at once with no action set and none run (a reset of the process-wide state).
    void Reset();

    // The panel attaches when created (the animator is made then, on the interface ticker) and detaches when
    // destroyed; a notification without a panel opens and closes at once.
    void Attach(View* panel);
    void Detach(View* panel);
    bool HasPanel() const { return view != nullptr; }
    // Shown on screen: open, opening or still shrinking.
    bool Visible() const { return visible; }
    // The current size factor of the panel, 0 to 1.
    float Size() const { return size; }

protected:
    // Close, then the action (a button that closes its message and then reports): the action runs while the
    // message shrinks, before the close action.
    void CloseThen(std::function<void()> action);
    void AnimatorCallback(float v);
    void OnAnimatorFinish();
    // A copy runs: the action may reset the notification it came from.
    static void Call(std::function<void()> action) {
        if (action) action();
    }

private:
    void StartClosing();
    void SetVisible(bool shown);

    View* view = nullptr;
    std::unique_ptr<ValueAnimator> animator;
    bool visible = false;
    float size = 0.0f;
};
