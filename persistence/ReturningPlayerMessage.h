// ReturningPlayerMessage: shows the welcome-back message after an absence, holding player input until it closes.
#pragma once
#include "core/Event.h"
#include "economy/StockPile.h"

class ReturningPlayerMessage {
public:
    // Input to its limited state, the message with IdleTime::LastIdleTime and the income, input back to play
    // when it closes, and the notification sound.
    static void ShowWelcomeMessage(const StockPile& income);
    static void OnNotificationComplete();
    // Raised once the message has closed and input is back to play.
    static inline Event<> ClosedEvent;
    // How many times the message was asked for (the headless flow and its tests).
    static int ShownCount() { return shown; }
    static void ClearAll() { shown = 0; }

private:
    static inline int shown = 0;
};
