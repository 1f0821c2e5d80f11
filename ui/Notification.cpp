#include "ui/Notification.h"

void Notification::Close() {
    active = false;
    OnAnimatorFinish();
}

void Notification::Reset() {
    active = false;
    OnAccept = nullptr;
    OnCancel = nullptr;
    OnClose = nullptr;
}

void Notification::OnAnimatorFinish() {
    if (active) return;
    OnAccept = nullptr;
    OnCancel = nullptr;
    std::function<void()> close = std::move(OnClose);
    OnClose = nullptr;
    if (close) close();
}

void Notification::CloseThen(std::function<void()> action) {
    active = false;
    if (action) action();
    OnAnimatorFinish();
}
