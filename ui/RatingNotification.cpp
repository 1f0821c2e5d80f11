#include "ui/RatingNotification.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "engine/Settings.h"
#include "ui/Notifications.h"

bool RatingNotification::DisplayNewRatingNotification() {
    if (engine::Settings::GetInt("Player Rating", 0) != 0) return false;
    rating = 0;
    rateInteractable = false;
    rateText = "Choose a rating!";
    laterInteractable = true;
    UpdateStars();
    Display();
    return true;
}

void RatingNotification::OnStarButtonTouch(std::int32_t stars) {
    if (!active || stars < 1 || stars > StarCount) return;
    rating = stars;
    rateInteractable = true;
    rateText = stars == 1 ? std::string("Rate 1 Star!") : fmt::format("Rate {0} Stars!", stars);
    UpdateStars();
}

void RatingNotification::OnRateButtonTouch() {
    if (!rateInteractable) return;
    Call(OnAccept);
    rateInteractable = laterInteractable = false;
    Close();
    Log::Print("(RatingNotification.OnRateButtonTouch) Rating: {0}", rating);
}

void RatingNotification::OnLaterButtonTouch() {
    if (!laterInteractable) return;
    Call(OnCancel);
    rateInteractable = laterInteractable = false;
    Close();
}

void RatingNotification::UpdateStars() {
    for (int i = 0; i < StarCount; ++i) goldStars[static_cast<std::size_t>(i)] = i < rating;
}

RatingNotification& Notifications::Rating() {
    static RatingNotification notification;
    return notification;
}

RatingNotification* Notifications::DisplayNotificationRating() {
    return Rating().DisplayNewRatingNotification() ? &Rating() : nullptr;
}
