/*
 * Shows two objective slots, each holding two interchangeable panels so that one can slide in as
 * the other leaves. BuildObjectivePanel creates a panel and wires its widgets to the controller;
 * OnCreate puts the panels into their slots while these are still empty. OnOpen hands each slot
 * its current objective and subscribes to completions, and OnObjectiveComplete moves the matching
 * slot on to its next task. The subscription lasts only while the menu is open.
 */
#include "ui/menu_ObjectivesController.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progression/Objectives.h"
#include "ui/Config.h"
#include "ui/ObjectiveStampArt.h"
#include "ui/menus/MenuSheet.h"
#include "ui/panel_ObjectiveController.h"
#include "ui/panel_ObjectiveSlot.h"
#include "ui/panel_ProgressBar.h"
#include "ui/shell/ShellArt.h"

using engine::UiBlueprint;

namespace {
// Slots are stacked at this height plus a gap of 30, so a new one starts every 500 units.
constexpr float SlotHeight = 470.0f;

// One objective panel: what to do, the bar, the reward, the claim button, the stamp and its shadow.
panel_ObjectiveController& BuildObjectivePanel(engine::Scene& scene, engine::SceneObject& slot, int index,
                                               int panelIndex) {
    // The blueprint writes the created widgets into these locals through Bind. They are null until
    // Build has run, so the wiring has to stay below it.
    panel_ObjectiveController* panel = nullptr;
    engine::UiText* description = nullptr;
    engine::UiImage* barImage = nullptr;
    engine::UiImage* fill = nullptr;
    engine::UiText* progressText = nullptr;
    engine::UiText* rewardText = nullptr;
    engine::UiImage* rewardIcon = nullptr;
    engine::UiElement* claimPanel = nullptr;
    engine::UiButton* claimButton = nullptr;
    engine::UiText* noObjectives = nullptr;
    engine::UiImage* stamp = nullptr;
    engine::UiImage* shadow = nullptr;
    const auto rounded = [](UiBlueprint blueprint) { return MenuSheet::Art(std::move(blueprint), "button/white"); };
    // The shadow and the stamp share the same box and art and differ in colour. Both start
    // inactive, so a fresh panel shows neither until its controller turns them on.
    UiBlueprint blueprint =
        MenuSheet::Card("Objective" + std::to_string(panelIndex))
            .Add<panel_ObjectiveController>()
            .Bind(panel)
            .Child(MenuSheet::Label("Description", "", 44, true)
                       .Anchors({0, 1}, {1, 1}, {28, -140}, {-28, -20})
                       .Align(engine::TextAlign::Left, engine::TextVerticalAlign::Top)
                       .Wrap(true)
                       .Bind(description))
            .Child(rounded(UiBlueprint::Image("ProgressBar"))
                       .Anchors({0, 1}, {1, 1}, {28, -230}, {-28, -160})
                       .Color({214, 205, 186, 255})
                       .Bind(barImage)
                       .Add<panel_ProgressBar>()
                       .Child(rounded(UiBlueprint::Image("Fill")).Color(Config::ProgressBarColor()).Bind(fill))
                       .Child(MenuSheet::Label("ProgressText", "", 36, true).Fill().Bind(progressText)))
            .Child(UiBlueprint::Image("RewardIcon")
                       .Anchors({0, 0}, {0, 0}, {28, 40}, {128, 140})
                       .PreserveAspect()
                       .Bind(rewardIcon))
            .Child(MenuSheet::Label("RewardText", "", 40)
                       .Anchors({0, 0}, {0.6f, 0}, {148, 40}, {0, 140})
                       .Align(engine::TextAlign::Left)
                       .BestFit(28, 40)
                       .Bind(rewardText))
            .Child(UiBlueprint::Group("ClaimPanel")
                       .Anchors({1, 0}, {1, 0}, {-360, 30}, {-28, 160})
                       .Bind(claimPanel)
                       .Child(MenuSheet::ActionButton("ClaimButton", "Claim").Fill().Bind(claimButton)))
            .Child(MenuSheet::Label("NoObjectivesText", "Every objective is done. Well played!", 44)
                       .Fill(40)
                       .Wrap(true)
                       .TextColor(MenuSheet::SoftInk)
                       .Bind(noObjectives))
            .Child(UiBlueprint::Image("CompleteShadow")
                       .Box({0.78f, 0.55f}, {260, 260})
                       .Texture(ObjectiveStampArt::Stamp())
                       .Color({0, 0, 0, 255})
                       .Active(false)
                       .Bind(shadow))
            .Child(UiBlueprint::Image("CompleteStamp")
                       .Box({0.78f, 0.55f}, {260, 260})
                       .Texture(ObjectiveStampArt::Stamp())
                       .Color(Config::HeaderRed())
                       .Active(false)
                       .Bind(stamp));
    blueprint.Build(scene, &slot);
    // Both panels of a slot get the same slot index; panelIndex only tells their object names
    // apart, as in Objective0 and Objective1.
    panel->slot = index;
    panel->description = description;
    panel->progressBarImage = barImage;
    // The bar component sits on the bar image's own object, so it is fetched from there and then
    // given its fill and outer rectangle.
    panel->progressBar = barImage->Object().GetComponent<panel_ProgressBar>();
    panel->progressBar->progressBar = fill;
    panel->progressBar->mainRect = barImage;
    panel->progressBar->smallestValue = 60.0f;
    panel->progressText = progressText;
    panel->rewardText = rewardText;
    panel->rewardIcon = rewardIcon;
    panel->claimPanel = claimPanel;
    panel->claimButton = claimButton;
    panel->noObjectivesText = noObjectives;
    panel->completeStamp = stamp;
    panel->completeShadow = shadow;
    // The panel is both the subscription key and the target of the call. The button is a child of
    // the panel's object, so the two belong to the same piece of the tree.
    claimButton->Click.Add(panel, [panel] { panel->OnClaimButtonTouch(); });
    return *panel;
}
} // namespace

// Usable before OnCreate thanks to the search by tag. It returns null when no scene is loaded or
// no tagged object exists, and tries again on the next call.
menu_ObjectivesController* menu_ObjectivesController::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("ObjectivesMenu"))
            instance = object->GetComponent<menu_ObjectivesController>();
    return instance;
}

void menu_ObjectivesController::OnCreate() {
    instance = this;
    std::vector<UiBlueprint> slots;
    // Offsets run downwards from the top edge: slot 0 covers 0 to -470 and slot 1 covers -500 to
    // -970. Clipping hides the panel that waits beside the slot.
    for (int i = 0; i < 2; ++i)
        slots.push_back(
            UiBlueprint::Group("Slot" + std::to_string(i))
                .Anchors({0, 1}, {1, 1}, {0, -SlotHeight * (i + 1) - 30.0f * i}, {0, -(SlotHeight + 30.0f) * i})
                .Clip());
    engine::SceneObject& panel = MenuSheet::Sheet(
                                     "ObjectivesPanel", "Objectives", 1200.0f, [this] { Toggle(); }, std::move(slots))
                                     .Build(Object().GetScene(), &Object());
    mainPanel = panel.GetComponent<engine::UiElement>();
    for (int i = 0; i < 2; ++i) {
        // The path must match the names given to the groups above. The result is used without a
        // check, so renaming a slot in one place only would end in a null pointer.
        engine::SceneObject* slotObject = panel.FindChild("Content/Slot" + std::to_string(i));
        auto& slot = slotObject->AddComponent<panel_ObjectiveSlot>();
        slot.panelWidth = 1080.0f; // wider than the slot, so the incoming panel starts out of sight
        for (int p = 0; p < 2; ++p)
            slot.objectiveControllerPanels[p] = &BuildObjectivePanel(Object().GetScene(), *slotObject, i, p);
        // Called once both panels are in place. The slot stays without an objective until OnOpen
        // supplies one.
        slot.SetObjective(nullptr);
        objectiveSlots[i] = &slot;
    }
    panel.SetActive(false);
}

// The event outlives this menu and its handler captures this object, so the subscription must end
// here even if the menu was never closed.
void menu_ObjectivesController::OnDestroy() {
    Objectives::ObjectiveCompleteEvent.Remove(this);
    if (instance == this) instance = nullptr;
}

// Slots are filled again on each opening, since completions that happen while the menu is closed
// do not reach it. Removing before adding prevents a double subscription, which would advance a
// slot twice for one completion.
void menu_ObjectivesController::OnOpen() {
    for (int i = 0; i < 2; ++i)
        if (objectiveSlots[i]) objectiveSlots[i]->SetObjective(Objectives::Slot(i));
    Objectives::ObjectiveCompleteEvent.Remove(this);
    Objectives::ObjectiveCompleteEvent.Add(this, [this](Objective& objective) { OnObjectiveComplete(objective); });
}

void menu_ObjectivesController::OnClosed() { Objectives::ObjectiveCompleteEvent.Remove(this); }

// Finds the slot by address, not by content. That works only while Objectives::Slot still returns
// the completed objective, so the event has to be raised before the slot gets its successor. An
// objective that is in neither slot changes nothing here.
void menu_ObjectivesController::OnObjectiveComplete(Objective& objective) {
    for (int i = 0; i < 2; ++i)
        if (Objectives::Slot(i) == &objective && objectiveSlots[i]) objectiveSlots[i]->NextObjective(&objective);
}
