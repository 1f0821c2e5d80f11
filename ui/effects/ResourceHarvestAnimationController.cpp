/*
 * Turns manual harvests into pop-ups over their tiles. A harvest event takes a pop-up from the
 * pool, or makes one when the pool is empty, and starts it at the tile's screen position. When its
 * animation ends, the pop-up's onComplete puts it back. The pool holds only idle pop-ups, while
 * made keeps every one for good.
 */
#include "ui/effects/ResourceHarvestAnimationController.h"

#include "economy/ManualHarvest.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiBlueprint.h"
#include "map/Map.h"
#include "ui/effects/EffectArt.h"

void ResourceHarvestAnimationController::OnCreate() {
    // A second controller destroys itself before subscribing, so a harvest isn't shown twice.
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    for (int i = 0; i < 8; ++i) pool.push_back(&Make());
    ManualHarvest::HarvestEvent.Add(
        this, [this](GridPos position, const Stock& reward) { AnimateHarvest(position, reward); });
}

void ResourceHarvestAnimationController::OnDestroy() {
    ManualHarvest::HarvestEvent.RemoveAll(this);
    // Destroying a duplicate leaves the first controller registered.
    if (instance == this) instance = nullptr;
}

ResourceHarvestAnimator& ResourceHarvestAnimationController::Take() {
    if (pool.empty()) return Make();
    ResourceHarvestAnimator* popup = pool.back();
    pool.pop_back();
    return *popup;
}

// Make doesn't pool the new pop-up itself; it gets there through OnCreate's filling or onComplete.
// With eight running, a ninth harvest makes one more, and the pool later grows to nine.
ResourceHarvestAnimator& ResourceHarvestAnimationController::Make() {
    using engine::UiBlueprint;
    ResourceHarvestAnimator* popup = nullptr;
    engine::UiElement* rect = nullptr;
    engine::UiImage* sparkle = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiText* amount = nullptr;
    engine::UiText* shadow = nullptr; // dark, under the amount, so it reads on pale ground and cloud
    // The shadow has to be added before the amount to lie beneath it, shifted 4 units right and 4
    // down.
    UiBlueprint::Group("HarvestPopup")
        .Box({0, 0}, {220, 120})
        .Bind(rect)
        .Child(UiBlueprint::Image("Sparkle")
                   .Box({0.0f, 0.5f}, {120, 120}, {60, 0})
                   .Texture(EffectArt::Sparkle())
                   .Bind(sparkle))
        .Child(UiBlueprint::Image("Icon").Box({0.0f, 0.5f}, {72, 72}, {60, 0}).PreserveAspect().Bind(icon))
        .Child(UiBlueprint::Text("AmountShadow", "+0")
                   .Box({0.0f, 0.5f}, {150, 80}, {184, -4})
                   .FontSize(50)
                   .Bold()
                   .Align(engine::TextAlign::Left)
                   .Wrap(false)
                   .Bind(shadow))
        .Child(UiBlueprint::Text("Amount", "+0")
                   .Box({0.0f, 0.5f}, {150, 80}, {180, 0})
                   .FontSize(50)
                   .Bold()
                   .Align(engine::TextAlign::Left)
                   .Wrap(false)
                   .Bind(amount))
        .Add<ResourceHarvestAnimator>()
        .Active(false)
        .Build(GetScene(), &Object());
    popup = rect->Object().GetComponent<ResourceHarvestAnimator>();
    popup->rect = rect;
    popup->sparkle = sparkle;
    popup->image = icon;
    popup->text = amount;
    popup->textShadow = shadow;
    popup->onComplete = [this](ResourceHarvestAnimator& done) { pool.push_back(&done); };
    made.push_back(popup);
    return *popup;
}

void ResourceHarvestAnimationController::AnimateHarvest(GridPos position, const Stock& reward) {
    const engine::Camera* camera = engine::Camera::Main();
    const MapTile* tile = Map::GetMapTile(position);
    // Checked before Take, since a pop-up taken but never started would not come back to the pool.
    if (!camera || !tile) return;
    Take().Animate(camera->WorldToScreen(Map::GetWorldPosition(*tile)), reward);
}
