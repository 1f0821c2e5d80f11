/*
 * Shows a two-button message and reports the player's choice once. Display opens the panel and
 * wires the buttons to Choose, which unhooks them, closes the panel and then runs the callback for
 * the choice, followed by OnClosed.
 */
#include "ui/ConnectionCancelledNotification.h"

#include "core/Log.h"
#include "engine/SceneObject.h"

void ConnectionCancelledNotification::OnCreate() {
    if (panel) panel->SetActive(false);
}

bool ConnectionCancelledNotification::Display() {
    if (open) return false;
    open = true;
    if (panel) panel->SetActive(true);
    if (continueButton) {
        // Close leaves the handlers in place, so they are cleared here to keep a reopened message
        // from reacting twice.
        continueButton->Click.Clear();
        continueButton->Click.Add(this, [this] { Choose(true); });
    }
    if (tryAgainButton) {
        tryAgainButton->Click.Clear();
        tryAgainButton->Click.Add(this, [this] { Choose(false); });
    }
    return true;
}

void ConnectionCancelledNotification::Choose(bool accept) {
    if (!open) return;
    if (continueButton) continueButton->Click.Clear();
    if (tryAgainButton) tryAgainButton->Click.Clear();
    Close();
    // Copies: a callback may load another scene, which destroys this component.
    auto chosen = accept ? OnAccept : OnCancel;
    auto closed = OnClosed;
    if (chosen) chosen();
    if (closed) closed();
}

// Called directly, this hides the message without running any callback.
void ConnectionCancelledNotification::Close() {
    open = false;
    if (panel) panel->SetActive(false);
}
