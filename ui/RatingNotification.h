// RatingNotification: asks for a rating of one to five stars. Opened only by its interface control, and only
// while no rating is stored under "Player Rating".
#pragma once
#include <array>
#include <string>

#include "ui/Notification.h"

class RatingNotification : public Notification {
public:
    static constexpr int StarCount = 5;

    std::int32_t rating = 0;
    std::string rateText;
    bool rateInteractable = false;
    bool laterInteractable = false;
    // Per star button: the gold picture (true) or the silver one.
    std::array<bool, StarCount> goldStars{};

    // False when "Player Rating" is set; otherwise no rating chosen yet, "Choose a rating!", and displayed.
    bool DisplayNewRatingNotification();
    // Star n (1-based): the rating, the rate button enabled, "Rate 1 Star!" or "Rate {0} Stars!".
    void OnStarButtonTouch(std::int32_t stars);
    void OnRateButtonTouch();
    void OnLaterButtonTouch();

private:
    void UpdateStars();
};
