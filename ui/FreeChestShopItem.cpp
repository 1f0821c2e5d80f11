/*
 * Derives the shop entry's state and texts from the free chest's remaining time, where exactly
 * zero means ready.
 */
#include "ui/FreeChestShopItem.h"

#include <cmath>

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "progression/FreeChest.h"

std::string FreeChestShopItem::CountdownText(float timeLeft) {
    const int h = static_cast<int>(std::floor(timeLeft / 3600.0f));
    // Rounding up can reach 60: 7170 seconds give h = 1 and 59.5, so m = 60, which is shown as "2
    // hr".
    const int m = static_cast<int>(std::ceil(timeLeft / 60.0f - static_cast<float>(h) * 60.0f));
    if (h == 0) return fmt::format("{0} min", m);
    if (m == 60) return fmt::format("{0} hr", h + 1);
    return fmt::format("{0} hr {1} min", h, m);
}

void FreeChestShopItem::Update() {
    available = FreeChest::TimeLeft() == 0.0f;
    buttonInteractable = available;
    buttonText = available ? "1 free bronze chest!" : "No chests available";
    countdownText = CountdownText(FreeChest::TimeLeft());
}

void FreeChestShopItem::ButtonTouch() {
    // Asks for the time again instead of using the flag from the last Update.
    if (FreeChest::TimeLeft() != 0.0f) return;
    FreeChest::GiveChest();
    AudioUI::PlayExplore();
}
