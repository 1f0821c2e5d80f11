/*
 * Opens and closes a message, animated while a panel is attached and at once without one. Display
 * and Close run the same animator forwards or inverted; its steps set the size through
 * AnimatorCallback, and its end reaches OnAnimatorFinish. There active tells an opening from a
 * closing, while visible stays true until the shrinking is done.
 */
#include "ui/Notification.h"

#include "core/SceneController.h"
#include "core/ValueAnimator.h"

Notification::Notification() = default;

Notification::~Notification() {
    if (animator) animator->Destroy();
}

void Notification::Attach(View* panel) {
    view = panel;
    if (animator) animator->Destroy();
    animator = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(), [this](float v) { AnimatorCallback(v); }, 0.0f, 1.0f, animationDuration, curve);
    animator->SetCallback([this] { OnAnimatorFinish(); });
    if (view) {
        view->ShowPanel(visible);
        view->SizePanel(size);
    }
}

void Notification::Detach(View* panel) {
    // A panel that has been replaced by a newer one must not detach its successor.
    if (view != panel) return;
    view = nullptr;
    if (animator) animator->Destroy();
    animator.reset();
    // Whatever was shrinking has gone with its panel.
    if (!active && visible) OnAnimatorFinish();
}

void Notification::SetVisible(bool shown) {
    visible = shown;
    if (view) view->ShowPanel(shown);
}

void Notification::AnimatorCallback(float v) {
    size = v;
    if (view) view->SizePanel(v);
}

void Notification::Display() {
    active = true;
    SetVisible(true);
    if (!animator) {
        AnimatorCallback(1.0f);
        return;
    }
    animator->Pause();
    animator->SetDuration(animationDuration);
    animator->SetInversion(false);
    animator->Restart();
    AnimatorCallback(0.0f);
}

void Notification::StartClosing() {
    active = false;
    if (!animator) return;
    animator->Pause();
    animator->SetDuration(animationDuration);
    animator->SetInversion(true);
    animator->Restart();
}

void Notification::Close() {
    StartClosing();
    if (!animator) OnAnimatorFinish();
}

void Notification::CloseThen(std::function<void()> action) {
    StartClosing();
    Call(std::move(action));
    if (!animator) OnAnimatorFinish();
}

void Notification::Reset() {
    active = false;
    if (animator) animator->Pause();
    AnimatorCallback(0.0f);
    SetVisible(false);
    OnAccept = nullptr;
    OnCancel = nullptr;
    OnClose = nullptr;
}

void Notification::OnAnimatorFinish() {
    // The end of the growing also arrives here and must leave the actions set.
    if (active) return;
    AnimatorCallback(0.0f);
    SetVisible(false);
    OnAccept = nullptr;
    OnCancel = nullptr;
    // Taken out and cleared before it runs, so a close action that opens the message again can set
    // a new OnClose without losing it.
    std::function<void()> close = std::move(OnClose);
    OnClose = nullptr;
    if (close) close();
}
