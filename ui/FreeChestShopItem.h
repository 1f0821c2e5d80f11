// FreeChestShopItem: the shop entry of the free bronze chest, with its countdown.
#pragma once
#include <string>

#include "ui/ShopItem.h"

class FreeChestShopItem : public ShopItem {
public:
    bool available = false;
    bool buttonInteractable = false;
    std::string buttonText;
    std::string countdownText;

    // The frame's refresh from the free chest's time left.
    void Update();
    // Gives the chest when it is available; otherwise nothing.
    void ButtonTouch();
    // The shop tab's badge count.
    int GetAlertCount() const override { return available ? 1 : 0; }
    void OnShopOpen() override { Update(); }

    // "{0} min", "{0} hr" or "{0} hr {1} min" for the seconds left (minutes rounded up).
    static std::string CountdownText(float timeLeft);
};
