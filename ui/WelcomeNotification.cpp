// WelcomeNotification: the idle-time text and the rows of resource changes.
#include "ui/WelcomeNotification.h"

#include <cmath>

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "economy/Resource.h"
#include "economy/ResourcesData.h"
#include "ui/Notifications.h"

// Fills the idle-income message and answers its button. DisplayWelcome formats the time, finds one
// scale for the amounts and writes them into the RowCount panels made here; accepting raises
// OnAccept, closes the message and removes the button's handler. One static instance serves every
// display, so each one overwrites the rows and text of the last.
WelcomeNotification::WelcomeNotification() : increasePanelDisplays(RowCount) {}

std::string WelcomeNotification::GetElapsedTimeText(engine::TimeSpan timeElapsed) {
    if (timeElapsed.TotalHours() >= 1.0)
        return fmt::format("IDLE TIME: {0}h {1}m", timeElapsed.Hours(), timeElapsed.Minutes());
    if (timeElapsed.TotalMinutes() >= 1.0) return fmt::format("IDLE TIME: {0}m", timeElapsed.Minutes());
    return fmt::format("IDLE TIME: {0}s", timeElapsed.Seconds());
}

bool WelcomeNotification::DisplayWelcome(engine::TimeSpan timeElapsed, const StockPile& income) {
    Display();
    timeElapsedText = GetElapsedTimeText(timeElapsed);

    // The largest absolute amount sets the scale all filled rows share, with MinimumRange as its
    // floor: 50000 and -120000 leave it at 300000, -450000 raises it to 450000.
    float range = MinimumRange;
    for (const Stock& stock : income) {
        const float magnitude = std::fabs(static_cast<float>(stock.amount));
        if (magnitude > range) range = magnitude;
    }

    std::size_t row = 0;
    const auto& resources = ResourcesData::ResourceList();
    for (auto it = resources.rbegin(); it != resources.rend() && row < increasePanelDisplays.size(); ++it) {
        const std::string& type = (*it)->Type;
        // row moves on only for resources found in income, so the filled rows have no gaps.
        if (!income.Contains(type)) continue;
        increasePanelDisplays[row++].SetStock(income[type], range);
    }
    for (; row < increasePanelDisplays.size(); ++row) increasePanelDisplays[row].SetStock(Stock(), 0.0f);

    // Clearing first leaves one handler even when the message is displayed again without having
    // been accepted.
    acceptButton.Clear();
    acceptButton.Add(this, [this] { AcceptButtonClick(); });
    return true;
}

void WelcomeNotification::AcceptButtonClick() {
    Call(OnAccept);
    Close();
    acceptButton.Remove(this);
    AudioUI::PlaySelect();
}

WelcomeNotification& Notifications::Welcome() {
    static WelcomeNotification notification;
    return notification;
}

WelcomeNotification* Notifications::DisplayNotificationWelcome(engine::TimeSpan idleTime, const StockPile& income) {
    return Welcome().DisplayWelcome(idleTime, income) ? &Welcome() : nullptr;
}
