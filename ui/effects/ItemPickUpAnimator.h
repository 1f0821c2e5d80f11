// ItemPickUpAnimator: one found item's icon in flight: it springs up from where the item was found to a point
// above it, then flies to the inventory tab. The item is in the inventory already; the flight only shows it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/AnimationCurve.h"
#include "core/ValueAnimator.h"
#include "core/Vec.h"
#include "engine/Component.h"

class ItemData;
namespace engine {
class UiElement;
class UiImage;
} // namespace engine

class ItemPickUpAnimator : public engine::Component {
public:
    float stage1Duration = 0.35f;
    AnimationCurve stage1Curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float angleLimit = 45.0f; // degrees either side of straight up
    float distance = 100.0f;  // canvas units of the first stage
    float stage2Duration = 0.65f;
    AnimationCurve stage2Curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::UiImage* image = nullptr;
    engine::UiElement* rect = nullptr;
    // 0 while in the pool, 1 rising, 2 flying to the tab.
    int stage = 0;
    Vec2 startPosition{}, intermediatePosition{}, endPosition{}; // canvas units
    std::string itemType;
    // Called once the icon has arrived and hidden itself.
    std::function<void(ItemPickUpAnimator&)> callback;

    void OnDestroy() override;
    // Starts the flight from one screen point to another.
    void Animate(const ItemData& item, Vec2 screenFrom, Vec2 screenTo);
    bool Flying() const { return stage != 0; }
    // Where the icon is, in canvas units.
    Vec2 Position() const { return position; }

private:
    void Place(Vec2 from, Vec2 to, float v);
    void StageFinished();
    std::unique_ptr<ValueAnimator> animator;
    Vec2 position{};
};
