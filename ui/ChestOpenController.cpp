/*
 * Holds the one chest opening of the whole program in static state. StartAnimation turns a reward
 * into either a text or a stock to show and keeps the callback; AcceptButtonTouch hides the chest
 * and runs that callback at most once. ClearAll drops everything except the count of openings.
 */
#include "ui/ChestOpenController.h"

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "input/PlayerInput.h"
#include "progression/ItemsData.h"

void ChestOpenController::StartAnimation(ChestLevel chestLevel, const Reward& reward,
                                         std::function<void()> acceptCallback) {
    shown = true;
    ++openings;
    level = chestLevel;
    callback = std::move(acceptCallback);
    acceptInteractable = true;
    resourceShown = false;
    switch (reward.Type) {
    case Reward::RewardType::Bonus: {
        const ItemData* item = ItemsData::GetData(reward.bonusItemType);
        // A bonus type without item data leaves the text empty, and the opening goes ahead.
        explorePointText = item ? item->Name() : std::string();
        break;
    }
    case Reward::RewardType::ExplorePoints:
        explorePointText = fmt::format("{0} Explore Points", reward.explorePointsReward);
        break;
    case Reward::RewardType::Resources:
        explorePointText.clear();
        resourceShown = true;
        resource = reward.resourceReward;
        break;
    }
    AudioUI::PlayChestOpen();
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
}

void ChestOpenController::ClearAll() {
    shown = false;
    acceptInteractable = false;
    level = ChestLevel::Wood;
    explorePointText.clear();
    resourceShown = false;
    resource = Stock();
    callback = nullptr;
}

void ChestOpenController::AcceptButtonTouch() {
    if (!acceptInteractable) return;
    acceptInteractable = false;
    shown = false;
    // The callback is moved out and cleared before it runs, so a callback that starts another
    // opening keeps the new state and the new callback.
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
}
