// IncreaseIdleTimeShopItem: the shop entry that raises the idle-time budget (2 h, 4 h, 8 h).
#pragma once
#include <string>

#include "core/Event.h"
#include "engine/Color.h"
#include "ui/ShopItem.h"

class IncreaseIdleTimeShopItem : public ShopItem {
public:
    IncreaseIdleTimeShopItem();
    ~IncreaseIdleTimeShopItem();
    IncreaseIdleTimeShopItem(const IncreaseIdleTimeShopItem&) = delete;
    IncreaseIdleTimeShopItem& operator=(const IncreaseIdleTimeShopItem&) = delete;

    // The button's click event (the interface raises it); the entry listens from its creation on.
    Event<> button;
    // What the entry shows after UpdateUI.
    bool buttonInteractable = true;
    engine::Color buttonColor;
    std::string currentIdleTimeText;
    std::string upgradeIdleTimeText;

    // Designer colours of the button face.
    engine::Color buttonGreen{70, 180, 90, 255};
    engine::Color buttonDisabled{150, 150, 150, 255};

    // The shop tab's badge: 1 while the budget's hours are below 8.
    int GetAlertCount() const override;
    void OnShopOpen() override { UpdateUI(); }
    // Raises the budget at once.
    void OnButtonTouch();
    // "{0} hr" or "{0} hr {1} min" for the budget; "Max reached" or "Increase to {0} hr" for the next raise.
    void UpdateUI();
};
