// ReturningPlayerMessage: shows the welcome-back message after an absence, holding player input until it closes.
#pragma once
#include "economy/StockPile.h"

class ReturningPlayerMessage {
public:
    // Input to its limited state, the message with IdleTime::LastIdleTime and the income, input back to play
    // when it closes, and the notification sound.
    static void ShowWelcomeMessage(const StockPile& income);
    static void OnNotificationComplete();
    // How many times the message was asked for (the headless flow and its tests).
    static int ShownCount() { return shown; }
    static void ClearAll() { shown = 0; }

private:
    static inline int shown = 0;
};
