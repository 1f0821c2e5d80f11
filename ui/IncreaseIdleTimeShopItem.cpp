// IncreaseIdleTimeShopItem: the budget and next-raise texts and the raise itself.
#include "ui/IncreaseIdleTimeShopItem.h"

#include <fmt/format.h>

#include "persistence/IdleTime.h"

// The listener captures this object and is registered under its address, which is why the entry
// cannot be copied and the destructor must remove it.
IncreaseIdleTimeShopItem::IncreaseIdleTimeShopItem() {
    buttonColor = buttonGreen;
    button.Add(this, [this] { OnButtonTouch(); });
}

IncreaseIdleTimeShopItem::~IncreaseIdleTimeShopItem() { button.Remove(this); }

int IncreaseIdleTimeShopItem::GetAlertCount() const { return IdleTime::AvailableIdleTime().Hours() < 8 ? 1 : 0; }

// Refreshes straight after the raise, since the texts are stored strings that would otherwise keep
// showing the old budget.
void IncreaseIdleTimeShopItem::OnButtonTouch() {
    IdleTime::IncreaseLevel();
    UpdateUI();
}

void IncreaseIdleTimeShopItem::UpdateUI() {
    // One reading decides the button's state, its colour and the raise text, so the three agree.
    const bool maxed = IdleTime::IdleTimeMaxed();
    buttonInteractable = !maxed;
    buttonColor = maxed ? buttonDisabled : buttonGreen;
    const engine::TimeSpan budget = IdleTime::AvailableIdleTime();
    // Whole hours drop the minutes: a budget of 4 hours reads "4 hr", one of 5 and a half "5 hr 30
    // min".
    currentIdleTimeText = budget.Minutes() <= 0 ? fmt::format("{0} hr", budget.Hours())
                                                : fmt::format("{0} hr {1} min", budget.Hours(), budget.Minutes());
    // fmt's shortest form of a double: "4", "8", "5.5".
    upgradeIdleTimeText =
        maxed ? "Max reached" : fmt::format("Increase to {0} hr", IdleTime::NextUpgradeIdleTime().TotalHours());
}
