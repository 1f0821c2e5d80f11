// ResourceHarvestAnimator: the pop-up of a manual harvest: the reward's icon on a sparkle and its amount rise
// from the harvested tile and fade away.
#pragma once
#include <functional>
#include <memory>

#include "core/ValueAnimator.h"
#include "core/Vec.h"
#include "economy/Stock.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class UiElement;
class UiImage;
class UiText;
} // namespace engine

class ResourceHarvestAnimator : public engine::Component {
public:
    float duration = 1.0f;
    float height = 100.0f; // canvas units risen over the animation
    engine::Color textColor{255, 246, 200, 255};
    engine::UiElement* rect = nullptr;
    engine::UiText* text = nullptr;
    engine::UiText* textShadow = nullptr;
    engine::Color shadowColor{40, 30, 20, 200};
    engine::UiImage* image = nullptr;
    engine::UiImage* sparkle = nullptr;
    Vec2 startPosition{}, endPosition{}; // canvas units
    std::function<void(ResourceHarvestAnimator&)> onComplete;

    void OnDestroy() override;
    // Starts at the screen position with the reward.
    void Animate(Vec2 screenPosition, const Stock& reward);
    bool Running() const { return running; }
    float Progress() const { return progress; }

private:
    void Apply(float v);
    std::unique_ptr<ValueAnimator> animator;
    bool running = false;
    float progress = 0.0f;
};
