// panel_ObjectiveController: one objective: what to do, how far it is, its reward and, once complete, the
// claim button. A claim pays the reward noted when the objective was shown (the claimed task's, not its
// successor's) at once; the stamp that lands on the panel is for show.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/ValueAnimator.h"
#include "core/Vec.h"
#include "engine/Component.h"
#include "progression/Objective.h"

namespace engine {
class UiButton;
class UiElement;
class UiImage;
class UiText;
} // namespace engine
class panel_ProgressBar;

class panel_ObjectiveController : public engine::Component {
public:
    panel_ObjectiveController() = default;
    // A panel without widgets (the model's tests): the claim and its payment work the same.
    explicit panel_ObjectiveController(std::int32_t slot) : slot(slot) {}

    std::int32_t slot = 0;
    engine::UiText* description = nullptr;
    panel_ProgressBar* progressBar = nullptr;
    engine::UiImage* progressBarImage = nullptr;
    engine::UiText* progressText = nullptr;
    engine::UiText* rewardText = nullptr;
    engine::UiImage* rewardIcon = nullptr;
    engine::UiElement* claimPanel = nullptr;
    engine::UiText* noObjectivesText = nullptr;
    engine::UiButton* claimButton = nullptr;
    engine::UiImage* completeShadow = nullptr;
    engine::UiImage* completeStamp = nullptr;

    // Designer values of the stamp.
    float animationDuration = 0.45f;
    Vec2 shadowDisplacement{0.0f, -100.0f};
    float scale = 1.2f;
    float transparencyMultiplier = 2.0f;
    float shadowTransparency = 0.5f;
    float panelMinScale = 0.9f;
    float panelScaleDuration = 0.25f;
    float stampRotation = -12.0f; // the stamp's resting rotation, degrees

    // Shows the objective and notes its reward, which a claim pays.
    void SetObjective(Objective* shown);
    // Claims a complete objective: the stamp lands, the slot takes its next task and the noted reward is paid.
    void OnClaimButtonTouch();
    // "{0} Points", the item's name, or "{0}x {1}" for two or more items.
    static std::string RewardText(const Objective::TaskModel& model);
    // Stops following the objective and keeps what the panel shows (the stamped panel on its way out).
    void Detach();
    // Hides the stamp and puts the panel back to its size.
    void ResetStamp();

    Objective* Shown() const { return objective; }
    bool Stamping() const { return sequenceState != 0; }

    void OnDestroy() override;

private:
    void Redraw();
    void StampStage(float progress);
    void PanelScale(float value);

    Objective* objective = nullptr;
    Objective::TaskModel::Reward sequenceRewardType = Objective::TaskModel::Reward::Item;
    std::string sequenceRewardItem;
    std::int32_t sequenceRewardCount = 0;
    int sequenceState = 0; // 0 idle, 1 the stamp lands, 2 the panel shrugs
    std::unique_ptr<ValueAnimator> valueAnimator;
    std::unique_ptr<ValueAnimator> retired;
    Vec2 shadowRest{};
    bool shadowRestTaken = false;
};
