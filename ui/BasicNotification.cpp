/*
 * Each button answers only while active, closing with its own callback.
 */
#include "ui/BasicNotification.h"

void BasicNotification::AcceptButtonTouch() {
    if (!active) return;
    CloseThen(OnAccept);
}

void BasicNotification::CancelButtonTouch() {
    if (!active) return;
    CloseThen(OnCancel);
}
