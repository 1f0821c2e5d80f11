// panel_ObjectiveController: one objective panel of the objectives menu: the reward noted for payment and the
// claim.
#pragma once
#include <cstdint>
#include <string>

#include "progression/Objective.h"

class panel_ObjectiveController {
  public:
    explicit panel_ObjectiveController(std::int32_t slot) : slot(slot) {}

    // Shows the objective and notes its reward, which a claim pays.
    void SetObjective(Objective* shown);
    // Claims a complete objective: the slot takes its next model and the noted reward is paid.
    void OnClaimButtonTouch();
    // "{0} Points", the item's name, or "{0}x {1}" for two or more items.
    static std::string RewardText(const Objective::TaskModel& model);

    Objective* Shown() const { return objective; }

  private:
    std::int32_t slot;
    Objective* objective = nullptr;
    Objective::TaskModel::Reward sequenceRewardType = Objective::TaskModel::Reward::Item;
    std::string sequenceRewardItem;
    std::int32_t sequenceRewardCount = 0;
};
