#include "ui/panel_ObjectiveController.h"

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "progression/Objectives.h"
#include "progression/TileExploredHandler.h"
#include "ui/ItemPickupAnimationController.h"

void panel_ObjectiveController::SetObjective(Objective* shown) {
    objective = shown;
    if (!objective) return;
    sequenceRewardType = objective->Model().RewardType();
    sequenceRewardItem = objective->Model().RewardItem();
    sequenceRewardCount = objective->Model().RewardCount();
}

std::string panel_ObjectiveController::RewardText(const Objective::TaskModel& model) {
    if (model.RewardType() == Objective::TaskModel::Reward::ExplorePoints)
        return fmt::format("{0} Points", model.RewardCount());
    const ItemData* item = ItemsData::GetData(model.RewardItem());
    const std::string name = item ? item->Name() : model.RewardItem();
    return model.RewardCount() < 2 ? name : fmt::format("{0}x {1}", model.RewardCount(), name);
}

void panel_ObjectiveController::OnClaimButtonTouch() {
    if (!objective || !objective->IsComplete()) return;
    AudioUI::PlayObjectiveComplete();
    // The reward was noted before the claim replaces the task: the claimed task's reward is paid.
    const auto rewardType = sequenceRewardType;
    const std::string rewardItem = sequenceRewardItem;
    const std::int32_t rewardCount = sequenceRewardCount;
    Objectives::CompleteObjectiveSlot(slot);
    if (rewardType == Objective::TaskModel::Reward::ExplorePoints) {
        Exploration::AddExplorePoints(rewardCount, false);
    } else if (const ItemData* item = ItemsData::GetData(rewardItem)) {
        for (std::int32_t i = 0; i < rewardCount; ++i) {
            Inventory::Add(item->Type());
            ItemPickupAnimationController::AnimateNewItem(*item, 0.0f, 0.0f);
        }
    }
    SetObjective(Objectives::Slot(slot));
}
