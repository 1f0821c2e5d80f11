// WelcomeNotification: the welcome-back message with the credited idle time and each resource's change.
#pragma once
#include <string>
#include <vector>

#include "core/Event.h"
#include "economy/StockPile.h"
#include "engine/DateTime.h"
#include "ui/Notification.h"
#include "ui/panel_IncreaseDisplay.h"

class WelcomeNotification : public Notification {
public:
    static constexpr int RowCount = 16;
    static constexpr float MinimumRange = 300000.0f;

    WelcomeNotification();

    std::string timeElapsedText;
    Event<> acceptButton;
    std::vector<panel_IncreaseDisplay> increasePanelDisplays;

    // Shows the time and one row per resource of `income`, in the resource table's order from its last entry
    // to its first; the other rows are hidden. Always true.
    bool DisplayWelcome(engine::TimeSpan timeElapsed, const StockPile& income);
    // "IDLE TIME: {0}h {1}m" from an hour on, "IDLE TIME: {0}m" from a minute on, else "IDLE TIME: {0}s".
    static std::string GetElapsedTimeText(engine::TimeSpan timeElapsed);
    void AcceptButtonClick();
};
