/*
 * Follows one Objective through its update event and redraws the widgets on each change. A claim
 * does two independent things: it pays the noted reward at once, and it starts a stamp animation
 * followed by a short shrink of the panel. sequenceState tells which stage runs, and a new claim
 * is refused until it is back at 0. The callbacks capture this panel, so its handler must be
 * removed and its animator ended before the panel goes.
 */
#include "ui/panel_ObjectiveController.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/ResearchIconArt.h"
#include "audio/AudioUI.h"
#include "core/SceneController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progression/Exploration.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "progression/Objectives.h"
#include "ui/Config.h"
#include "ui/ItemIcons.h"
#include "ui/effects/ItemPickupAnimationController.h"
#include "ui/panel_ProgressBar.h"
#include "ui/shell/InterfaceArt.h"

namespace {
// Explore points look like the scouting research: a magnifier.
engine::TextureId ExplorePointsIcon() {
    // One texture serves all panels; it is drawn on first use and again if the engine no longer
    // has it.
    static engine::TextureId id = 0;
    if (!id || !engine::Texture::Exists(id)) {
        ArtImage image = ResearchIconArt::Draw("research_scouting", 128);
        id = engine::Texture::Create(std::move(image.rgba), image.width, image.height);
    }
    return id;
}
} // namespace

void panel_ObjectiveController::OnDestroy() {
    if (objective) objective->ObjectiveUpdateEvent.Remove(this);
    if (valueAnimator) valueAnimator->Destroy();
}

void panel_ObjectiveController::SetObjective(Objective* shown) {
    // Leaves the old objective before the pointer changes, so the panel listens to one objective
    // at most, and setting the same one twice doesn't add a second handler. Null is allowed and
    // shows the text for no objectives.
    if (objective) objective->ObjectiveUpdateEvent.Remove(this);
    objective = shown;
    if (objective) {
        // Copies the reward instead of reading it at the claim, because by then the slot may
        // already hold the next task.
        sequenceRewardType = objective->Model().RewardType();
        sequenceRewardItem = objective->Model().RewardItem();
        sequenceRewardCount = objective->Model().RewardCount();
        objective->ObjectiveUpdateEvent.Add(this, [this](Objective&) { Redraw(); });
    }
    Redraw();
}

// Skips Redraw on purpose, which would blank the widgets. A running stamp plays on, but further
// claims are refused because the objective is null.
void panel_ObjectiveController::Detach() {
    if (objective) objective->ObjectiveUpdateEvent.Remove(this);
    objective = nullptr;
}

// A count of 3 gives "3x" and the name, a count of 1 just the name. An item missing from the table
// shows its type string instead.
std::string panel_ObjectiveController::RewardText(const Objective::TaskModel& model) {
    if (model.RewardType() == Objective::TaskModel::Reward::ExplorePoints)
        return fmt::format("{0} Points", model.RewardCount());
    const ItemData* item = ItemsData::GetData(model.RewardItem());
    const std::string name = item ? item->Name() : model.RewardItem();
    return model.RewardCount() < 2 ? name : fmt::format("{0}x {1}", model.RewardCount(), name);
}

void panel_ObjectiveController::Redraw() {
    // An objective whose task is None is treated like no objective at all, so either way the texts
    // are emptied and the placeholder shows.
    const bool none = !objective || objective->Model().TaskType() == Objective::Task::None;
    // Takes any widget type, as texts, images and plain elements all pass through it, and skips
    // those that are unset.
    const auto show = [](auto* widget, bool on) {
        if (widget) widget->Object().SetActive(on);
    };
    show(noObjectivesText, none);
    show(rewardIcon, !none);
    show(progressBarImage, !none);
    show(claimPanel, !none && objective->IsComplete());
    if (description) description->text = none ? std::string() : objective->Description();
    if (rewardText) rewardText->text = none ? std::string() : "Reward: " + RewardText(objective->Model());
    if (progressText) progressText->text = none ? std::string() : objective->StatusMessage();
    if (none) return;
    const bool complete = objective->IsComplete();
    if (progressBar) progressBar->SetValue(static_cast<float>(objective->Progress()));
    if (progressBar && progressBar->progressBar)
        progressBar->progressBar->color = complete ? Config::ButtonGreen() : Config::ProgressBarColor();
    // Follows the same conditions as OnClaimButtonTouch, so the button isn't offered while a stamp
    // is still running.
    if (claimButton) claimButton->interactable = complete && sequenceState == 0;
    if (rewardIcon) {
        if (objective->Model().RewardType() == Objective::TaskModel::Reward::ExplorePoints) {
            rewardIcon->texture = ExplorePointsIcon();
            rewardIcon->color = engine::Color::White();
        } else if (const ItemData* item = ItemsData::GetData(objective->Model().RewardItem())) {
            rewardIcon->texture = ItemIcons::Icon(*item);
            rewardIcon->color = ItemIcons::Tint(*item);
        }
    }
}

void panel_ObjectiveController::OnClaimButtonTouch() {
    // Repeats the button's conditions because this can be called without a button, and a second
    // press during the stamp must not pay again.
    if (!objective || !objective->IsComplete() || sequenceState != 0) return;
    AudioUI::PlayObjectiveComplete();
    // The reward was noted before the claim replaces the task: the claimed task's reward is paid, now.
    const auto rewardType = sequenceRewardType;
    const std::string rewardItem = sequenceRewardItem;
    const std::int32_t rewardCount = sequenceRewardCount;
    // Takes the middle of the icon while the panel is still in place: x = 100 with a width of 60
    // gives 130. Without an icon the pickups start at 0, 0.
    Vec2 iconAt{};
    if (rewardIcon) {
        const engine::Rect r = rewardIcon->ScreenRect();
        iconAt = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    if (claimPanel) claimPanel->Object().SetActive(false);
    // The stamp starts before the claim, which may slide this panel away to the next task.
    sequenceState = 1;
    // The resting place is read once, before StampStage first moves the shadow. Reading it at a
    // later claim could pick up a displaced position, and the shadow would drift.
    if (completeShadow && !shadowRestTaken) {
        shadowRest = completeShadow->AnchoredPosition();
        shadowRestTaken = true;
    }
    if (completeStamp) completeStamp->Object().SetActive(true);
    if (completeShadow) completeShadow->Object().SetActive(true);
    // Puts the stamp into its starting pose at once, so the end pose of an earlier claim doesn't
    // show until the first tick.
    StampStage(0.0f);
    valueAnimator = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(), [this](float v) { StampStage(v); }, 0.0f, 1.0f, animationDuration);
    // Runs when the stamp has landed: it fixes the end pose and starts the shrink as a second
    // animator. The stamp stays on show after that, until ResetStamp hides it.
    valueAnimator->SetCallback([this] {
        sequenceState = 2;
        StampStage(1.0f);
        auto shrug = std::make_unique<ValueAnimator>(
            &SceneController::UITick1(), [this](float v) { PanelScale(v); }, 0.0f, 1.0f, panelScaleDuration);
        shrug->SetCallback([this] {
            PanelScale(1.0f);
            sequenceState = 0;
        });
        shrug->Restart();
        // The finished animator may not be destroyed inside its own callback: keep it until the next one.
        std::swap(valueAnimator, shrug);
        retired = std::move(shrug);
    });
    valueAnimator->Restart();

    // May lead to SetObjective on this panel and overwrite the noted reward, so the payment below
    // uses only the local copies.
    Objectives::CompleteObjectiveSlot(slot);
    if (rewardType == Objective::TaskModel::Reward::ExplorePoints) {
        Exploration::AddExplorePoints(rewardCount, false);
    } else if (const ItemData* item = ItemsData::GetData(rewardItem)) {
        // Adds and animates the item once per copy, so a reward of 3 sends three pictures from the
        // icon.
        for (std::int32_t i = 0; i < rewardCount; ++i) {
            Inventory::Add(item->Type());
            ItemPickupAnimationController::AnimateNewItem(*item, iconAt.x, iconAt.y);
        }
    }
}

// Sets the whole pose from the progress alone, so a stage can be repeated or skipped without
// leaving a trace. With a multiplier of 2 the stamp is fully opaque from half way on.
void panel_ObjectiveController::StampStage(float progress) {
    const float alpha = std::clamp(transparencyMultiplier * progress, 0.0f, 1.0f);
    if (completeStamp) {
        completeStamp->alpha = alpha;
        // Swings from the opposite tilt to the resting one: with -12 it starts at 12, passes 0
        // half way and ends at -12.
        completeStamp->rotation = stampRotation * (2.0f * progress - 1.0f);
        // Shrinks from scale to 1: a scale of 1.2 gives 1.1 half way.
        const float s = scale + (1.0f - scale) * progress;
        completeStamp->localScale = {s, s};
    }
    if (completeShadow && completeStamp) {
        completeShadow->alpha = alpha * shadowTransparency;
        completeShadow->rotation = completeStamp->rotation;
        completeShadow->localScale = completeStamp->localScale;
        // The offset fades as the stamp lands: with -100 the shadow starts 100 away from its rest,
        // is 50 away half way and ends exactly on it.
        completeShadow->SetAnchoredPosition(shadowRest + shadowDisplacement * (1.0f - progress));
    }
}

void panel_ObjectiveController::PanelScale(float progress) {
    // A panel made from a slot alone may have no scene object, so Attached is asked before Object.
    engine::UiElement* element = Attached() ? Object().GetComponent<engine::UiElement>() : nullptr;
    if (!element) return;
    // Down to the smallest scale at half way, back to 1 at the end.
    const float t = progress < 0.5f ? progress * 2.0f : (1.0f - progress) * 2.0f;
    const float s = 1.0f + (panelMinScale - 1.0f) * t;
    element->localScale = {s, s};
}

// Ends the animator first, so that no later tick undoes the reset. The shrink may have been cut
// off half way, hence the explicit return to full size, and state 0 lets the next claim through.
void panel_ObjectiveController::ResetStamp() {
    if (valueAnimator) valueAnimator->Destroy();
    sequenceState = 0;
    if (completeStamp) completeStamp->Object().SetActive(false);
    if (completeShadow) completeShadow->Object().SetActive(false);
    PanelScale(1.0f);
}
