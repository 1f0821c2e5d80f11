// The session's entry point to the welcome-back message; completed by the idle-time and notification work.
#pragma once
#include "economy/StockPile.h"

class ReturningPlayerMessage {
public:
    // Records the request and logs it (the message itself comes with the notifications).
    static void ShowWelcomeMessage(const StockPile& income);
    static int ShownCount() { return shown; }
    static void ClearAll() { shown = 0; }

private:
    static inline int shown = 0;
};
