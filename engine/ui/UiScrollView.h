// A scroll view: a clipping viewport whose `content` child is dragged up and down (or sideways), keeps
// gliding after a flick, and stays clamped to the content's ends. A drag that starts on a button inside
// takes the press over, so the button does not click.
#pragma once
#include <cstdint>

#include "engine/ui/UiImage.h"

namespace engine {

class UiScrollView : public UiImage {
public:
    UiScrollView() {
        raycastTarget = true;
        clipChildren = true;
    }

    // The scrolled child; its top-left corner is placed at the viewport's, moved by the scroll position.
    UiElement* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    // Fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units one mouse-wheel step scrolls.
    static constexpr float WheelStep = 120.0f;

    // How far the content is scrolled, in canvas units (0: at the top / left edge).
    Vec2 ScrollPosition() const { return scroll; }
    void SetScrollPosition(Vec2 position);
    // 1 at the top, 0 at the bottom (vertical); 0 at the left, 1 at the right (horizontal).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    void SetHorizontalNormalizedPosition(float t);
    // How far the content can scroll, canvas units.
    Vec2 ScrollRange() const { return range; }
    Vec2 Velocity() const { return velocity; }

    void Update() override;
    void OnLayout(UiLayoutContext&, const UiNode& node) override;
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const UiPointer& pointer, const UiNode& node) override;
    void OnPointerMove(const UiPointer& pointer, const UiNode& node) override;
    void OnPointerUp(const UiPointer& pointer, const UiNode& node, bool over) override;
    void OnPointerCancel() override { dragging = false; }
    bool Animating() const override { return velocity.x != 0.0f || velocity.y != 0.0f; }
    std::string Describe() const override { return "scroll view"; }

private:
    void Clamp();
    Vec2 scroll{};
    Vec2 range{};
    Vec2 velocity{};
    Vec2 viewport{};
    Vec2 dragStartScroll{};
    float pixelScale = 1.0f;
    bool dragging = false;
    std::int64_t lastMoveFrame = 0;
    float pendingVertical = -1.0f; // a normalised position asked for before the first layout
    float pendingHorizontal = -1.0f;
};

} // namespace engine
