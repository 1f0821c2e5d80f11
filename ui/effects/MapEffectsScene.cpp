/*
 * Adds a root object for each kind of map effect to a scene, then the tutorial's pointer and
 * handler, and connects these two. Register hands Build to the game scene's setup. The indicators
 * sort lowest, the flights above them and the pointer on top. The tab bar has to be in the scene
 * already when Build runs, or the tutorial gets no main buttons from here.
 */
#include "ui/effects/MapEffectsScene.h"

#include "core/Scenes.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiBlueprint.h"
#include "ui/TutorialHandler.h"
#include "ui/effects/DistanceIndicatorController.h"
#include "ui/effects/EffectArt.h"
#include "ui/effects/ItemPickupAnimationController.h"
#include "ui/effects/LevelIndicatorController.h"
#include "ui/effects/PointerAnimator.h"
#include "ui/effects/ResourceHarvestAnimationController.h"
#include "ui/effects/SmokeEffectController.h"
#include "ui/shell/panel_MainTabs.h"

namespace MapEffectsScene {

using engine::UiBlueprint;

void Build(engine::Scene& scene) {
    UiBlueprint::Group("DistanceIndicators")
        .Tag("DistanceIndicators")
        .Fill()
        .Sorting(IndicatorsOrder)
        .Add<DistanceIndicatorController>()
        .Build(scene);
    UiBlueprint::Group("LevelIndicators")
        .Tag("LevelIndicators")
        .Fill()
        .Sorting(IndicatorsOrder)
        .Add<LevelIndicatorController>()
        .Build(scene);

    scene.CreateObject("Effects", "Effects").AddComponent<SmokeEffectController>();
    // Sorts at 890, ten under the item pickups' 900, so pickups fly over the harvest pop-ups.
    UiBlueprint::Group("ResourceHarvestAnimators")
        .Tag("ResourceHarvestAnimators")
        .Fill()
        .Sorting(FlightsOrder - 10)
        .Add<ResourceHarvestAnimationController>()
        .Build(scene);
    UiBlueprint::Group("ItemPickupAnimators")
        .Tag("ItemPickupAnimators")
        .Fill()
        .Sorting(FlightsOrder)
        .Add<ItemPickupAnimationController>()
        .Build(scene);

    // Bind fills parent and hand during the build; the animator's own fields are set from them
    // afterwards.
    PointerAnimator* pointer = nullptr;
    engine::UiElement* parent = nullptr;
    engine::UiElement* hand = nullptr;
    // The hand's pivot is its top centre, so it turns about that point and, at rest, keeps it on
    // the target whatever the angle.
    UiBlueprint::Group("Pointer")
        .Box({0, 0}, {0, 0})
        .Sorting(PointerOrder)
        .Bind(parent)
        .Child(UiBlueprint::Image("Hand")
                   .Box({0.5f, 0.5f}, {EffectArt::HandWidth, EffectArt::HandHeight})
                   .Pivot({0.5f, 1.0f})
                   .Texture(EffectArt::PointingHand())
                   .Bind(hand))
        .Add<PointerAnimator>()
        .Active(false)
        .Build(scene);
    if (parent) {
        pointer = parent->Object().GetComponent<PointerAnimator>();
        pointer->parent = parent;
        pointer->rect = hand;
    }

    engine::SceneObject* scripts = scene.FindWithTag("GameScripts");
    // An existing scripts object is shared, so that no second one with the same tag appears.
    if (!scripts) scripts = &scene.CreateObject("GameScripts", "GameScripts");
    auto& tutorial = scripts->AddComponent<TutorialHandler>();
    tutorial.pointer = pointer;
    if (engine::SceneObject* tabsObject = scene.FindWithTag("MainTabs"))
        if (auto* tabs = tabsObject->GetComponent<panel_MainTabs>())
            tutorial.mainButtons = {tabs->objectivesButton, tabs->exploreButton, tabs->researchesButton,
                                    tabs->inventoryButton, tabs->shopButton};
}

void Register() {
    Scenes::AddToGameScene([](engine::Scene& scene) { Build(scene); });
}

} // namespace MapEffectsScene
