/*
 * Plays the chest opening from one clock. LateUpdate notices a new opening by a changed counter,
 * restarts the clock and sets the closed picture and reward text; on later frames it advances the
 * clock. Apply derives the scales and the rotation from that time, so Seek can jump by setting the
 * clock and calling it. When the controller stops showing the chest, the clock goes to -1 and the
 * panel is hidden. BuildChestOpening creates the objects and hands their pointers to the
 * component.
 */
#include "ui/shell/ChestOpenPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "economy/Resource.h"
#include "economy/ResourcesData.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "ui/ChestOpenController.h"
#include "ui/Config.h"
#include "ui/shell/ChestOpenSpriteSwapper.h"
#include "ui/shell/InterfaceShell.h"
#include "ui/shell/ShellArt.h"
#include "ui/shell/ShellLook.h"

namespace {
// Smooth start and stop, with the input clamped to 0..1: 0.25 gives about 0.16, 0.5 gives 0.5, and
// later times stay at 1.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// A little past full size and back: the reward pops out.
float Pop(float t) {
    // The sine adds 0.12 midway and fades out at both ends: 0.5 gives 0.62, 0.9 gives about 1.009,
    // and 1 settles at 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return Ease(t) + std::sin(t * 3.14159265f) * 0.12f;
}

std::string RewardLine() {
    if (const Stock* stock = ChestOpenController::ResourceShown()) {
        const Resource* data = ResourcesData::GetDataOriginal(stock->resource);
        // Rounds to whole units, halves away from zero, so 12.5 reads "+13"; a resource without
        // data shows its type name.
        return fmt::format("+{0} {1}", static_cast<long long>(std::llround(stock->amount)),
                           data ? data->DisplayName : stock->resource);
    }
    return ChestOpenController::ExplorePointText();
}
} // namespace

void ChestOpenPanel::OnCreate() {
    // Openings counted before this point are taken as seen and don't play.
    seenOpenings = ChestOpenController::Openings();
    if (panel) panel->SetActive(false);
}

void ChestOpenPanel::Seek(float seconds) {
    time = seconds;
    opened = false;
    Apply();
}

void ChestOpenPanel::LateUpdate() {
    if (ChestOpenController::Openings() != seenOpenings) {
        seenOpenings = ChestOpenController::Openings();
        time = 0.0f;
        opened = false;
        if (panel) panel->SetActive(true);
        if (mainSwapper) {
            // The level must be set before SetClosed, which picks its pictures by it.
            mainSwapper->Level(static_cast<std::int32_t>(ChestOpenController::Level()));
            mainSwapper->SetClosed();
        }
        if (rewardText) rewardText->text = RewardLine();
    } else if (time >= 0.0f) {
        time += engine::Time::DeltaTime();
    }
    // Tested after the opening branch, so an opening that is already over is marked as seen and
    // stays hidden.
    if (!ChestOpenController::Shown()) {
        time = -1.0f;
        if (panel && panel->ActiveSelf()) panel->SetActive(false);
        return;
    }
    Apply();
}

void ChestOpenPanel::Apply() {
    if (time < 0.0f) return;
    if (box) box->localScale = Vec2{1, 1} * Ease(time / GrowEnd);
    if (chest) {
        // The chest sways about 7.6 times a second between 0.25 and 0.85, then stands still until
        // it opens at 0.9.
        const float shake = time > GrowEnd && time < ShakeEnd ? std::sin(time * 48.0f) * 7.0f : 0.0f;
        chest->rotation = shake;
        chest->localScale = time >= OpenAt ? Vec2{1.08f, 1.08f} : Vec2{1, 1};
    }
    // The flag limits SetOpen to one call per run of the clock, since the time stays past 0.9 on
    // later frames.
    if (!opened && time >= OpenAt && mainSwapper) {
        mainSwapper->SetOpen();
        opened = true;
    }
    // At 1.05 the reward is halfway between 0.9 and 1.2, so its scale is Pop(0.5), or 0.62.
    if (reward) reward->localScale = Vec2{1, 1} * (time < OpenAt ? 0.0f : Pop((time - OpenAt) / (RewardEnd - OpenAt)));
    if (acceptButton) acceptButton->interactable = ChestOpenController::AcceptInteractable();
}

namespace InterfaceShell {

void BuildChestOpening(engine::Scene& scene) {
    using engine::UiBlueprint;
    engine::SceneObject& root = UiBlueprint::Group("ChestOpen").Fill().Sorting(ChestOpenOrder).Build(scene);
    // The component sits on the root, not on the panel it hides, so it can go on watching for the
    // next opening. It is added before the blueprint because the Bind calls below take its fields.
    auto& component = root.AddComponent<ChestOpenPanel>();
    auto& swapper = root.AddComponent<ChestOpenSpriteSwapper>();
    component.mainSwapper = &swapper;
    // The chest and reward are bound twice: as elements for the component's motion and as images
    // for the swapper's pictures.
    engine::UiImage* chestImage = nullptr;
    engine::UiImage* rewardImage = nullptr;
    engine::SceneObject& panel =
        UiBlueprint::Image("Panel")
            .Fill()
            .Color({8, 20, 28, 170})
            .Raycast()
            .Child(ShellLook::TitledBox({880, 1000}, "You opened a chest!")
                       .Bind(component.box)
                       .Child(UiBlueprint::Image("Glow")
                                  .Box({0.5f, 0.5f}, {460, 460}, {0, 110})
                                  .Texture(ShellArt::Circle())
                                  .Color({255, 226, 150, 120}))
                       .Child(UiBlueprint::Image("Chest")
                                  .Box({0.5f, 0.5f}, {320, 280}, {0, 110})
                                  .Bind(component.chest)
                                  .Bind(chestImage))
                       .Child(UiBlueprint::Image("Reward")
                                  .Box({0.5f, 0.5f}, {720, 150}, {0, -170})
                                  .Texture(ShellArt::Rounded())
                                  .Slice(ShellArt::RoundedBorders())
                                  .Color(ShellLook::PaperShade)
                                  .Bind(component.reward)
                                  .Bind(rewardImage)
                                  .Child(ShellLook::Label("RewardText", "", 52, true)
                                             .Fill(20)
                                             .BestFit(30, 52)
                                             .Bind(component.rewardText)))
                       .Child(ShellLook::ActionButton("AcceptButton", "Collect", ShellLook::Accept, 0.5f, 56,
                                                      [] { ChestOpenController::AcceptButtonTouch(); })
                                  .Bind(component.acceptButton)))
            .Build(scene, &root);
    component.panel = &panel;
    swapper.chestImage = chestImage;
    swapper.rewardPanel = rewardImage;
}

} // namespace InterfaceShell
