/*
 * Launches item icons towards the inventory tab and reuses them after landing. A request is logged
 * first, then an icon is taken from the pool, or built when none is idle, and animated; its
 * callback returns it to the pool. The made list keeps every icon, flying or idle, while the pool
 * holds idle ones only.
 */
#include "ui/effects/ItemPickupAnimationController.h"

#include <algorithm>

#include "audio/AudioUI.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiButton.h"
#include "progression/ItemData.h"
#include "ui/shell/panel_MainTabs.h"

void ItemPickupAnimationController::AnimateNewItem(const ItemData& itemData, float screenX, float screenY) {
    // Keeps the log at 64 entries: the 65th request drops the oldest.
    if (requested.size() >= 64) requested.erase(requested.begin());
    requested.push_back(Flight{itemData.Type(), Vec2{screenX, screenY}});
    if (!instance) {
        // With no icon to play the sound on landing, it plays at once.
        AudioUI::PlayItem();
        return;
    }
    const Vec2 from{screenX, screenY};
    instance->Take().Animate(itemData, from, instance->Destination(from));
}

void ItemPickupAnimationController::OnCreate() {
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    // Two idle icons are built ahead; the check above keeps a duplicate controller from building
    // any.
    for (int i = 0; i < 2; ++i) pool.push_back(&Make());
}

void ItemPickupAnimationController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::size_t ItemPickupAnimationController::Flying() const {
    // Counts over made, because icons in flight are absent from the pool.
    return static_cast<std::size_t>(
        std::count_if(made.begin(), made.end(), [](const ItemPickUpAnimator* icon) { return icon->Flying(); }));
}

ItemPickUpAnimator& ItemPickupAnimationController::Take() {
    // The new icon is not put in the pool here; it joins when its first flight ends.
    if (pool.empty()) return Make();
    ItemPickUpAnimator* icon = pool.back();
    pool.pop_back();
    return *icon;
}

ItemPickUpAnimator& ItemPickupAnimationController::Make() {
    using engine::UiBlueprint;
    engine::UiImage* image = nullptr;
    UiBlueprint::Image("ItemIcon")
        .Box({0, 0}, {140, 140})
        .PreserveAspect()
        .Bind(image)
        .Add<ItemPickUpAnimator>()
        .Active(false)
        .Build(GetScene(), &Object());
    ItemPickUpAnimator* icon = image->Object().GetComponent<ItemPickUpAnimator>();
    icon->image = image;
    icon->rect = image;
    // An icon comes back only through this call, once per flight, so the pool never lists it
    // twice.
    icon->callback = [this](ItemPickUpAnimator& arrived) { pool.push_back(&arrived); };
    made.push_back(icon);
    return *icon;
}

Vec2 ItemPickupAnimationController::Destination(Vec2 from) {
    engine::SceneObject* tabsObject = GetScene().FindWithTag("MainTabs");
    auto* tabs = tabsObject ? tabsObject->GetComponent<panel_MainTabs>() : nullptr;
    // With the start point as destination the icon rises and falls back to where it began.
    if (!tabs || !tabs->InventoryButton()) return from;
    const engine::Rect r = tabs->InventoryButton()->ScreenRect();
    // For a button at x 100 with width 40 the flight ends at x 120.
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
