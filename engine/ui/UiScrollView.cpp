/*
 * Turns drags, wheel steps and leftover speed into a scroll position, and turns that position into
 * the content's offsets. Input and Update only change the scroll and velocity; the content itself
 * moves in OnLayout. OnLayout also measures the range that Clamp uses, so before the first layout
 * the range is zero and a plain position is clamped to the start. The normalized setters keep
 * their fraction to get past this.
 */
#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiScrollView::Clamp() {
    scroll.x = std::clamp(scroll.x, 0.0f, range.x);
    scroll.y = std::clamp(scroll.y, 0.0f, range.y);
}

void UiScrollView::SetScrollPosition(Vec2 position) {
    scroll = position;
    velocity = {};
    Clamp();
}

float UiScrollView::VerticalNormalizedPosition() const { return range.y > 0 ? 1.0f - scroll.y / range.y : 1.0f; }

void UiScrollView::SetVerticalNormalizedPosition(float t) {
    pendingVertical = std::clamp(t, 0.0f, 1.0f);
    // A fraction of 0.25 with a range of 400 gives a scroll of 300. The stored fraction lets
    // OnLayout redo this once the range is known.
    scroll.y = (1.0f - pendingVertical) * range.y;
    velocity = {};
}

void UiScrollView::SetHorizontalNormalizedPosition(float t) {
    pendingHorizontal = std::clamp(t, 0.0f, 1.0f);
    scroll.x = pendingHorizontal * range.x;
    velocity = {};
}

void UiScrollView::OnLayout(UiLayoutContext&, const UiNode& node) {
    viewport = node.size;
    // Kept above zero because OnPointerMove divides by it.
    pixelScale = std::max(1e-6f, node.PixelScale().y);
    if (!content) return;
    // The content hangs from the viewport's top-left corner; its size is its own (anchors equal) or stretched.
    const Vec2 size = content->RectSizeIn(viewport);
    range = {horizontal ? std::max(0.0f, size.x - viewport.x) : 0.0f,
             vertical ? std::max(0.0f, size.y - viewport.y) : 0.0f};
    if (pendingVertical >= 0) scroll.y = (1.0f - pendingVertical) * range.y;
    if (pendingHorizontal >= 0) scroll.x = pendingHorizontal * range.x;
    Clamp();
    content->pivot = {0.0f, 1.0f};
    content->anchorMin.y = 1.0f;
    content->anchorMax.y = 1.0f;
    // Offsets count from the viewport's top edge: content 900 high scrolled by 100 spans -800 to
    // 100, so its top 100 units lie above the view.
    content->offsetMin.y = scroll.y - size.y;
    content->offsetMax.y = scroll.y;
    if (content->anchorMin.x == content->anchorMax.x) { // a fixed width scrolls sideways
        content->anchorMin.x = 0.0f;
        content->anchorMax.x = 0.0f;
        content->offsetMin.x = -scroll.x;
        content->offsetMax.x = size.x - scroll.x;
    }
}

void UiScrollView::OnPointerDown(const UiPointer&, const UiNode&) {
    dragging = true;
    velocity = {};
    pendingVertical = pendingHorizontal = -1.0f;
    dragStartScroll = scroll;
}

void UiScrollView::OnPointerMove(const UiPointer& pointer, const UiNode&) {
    if (!dragging) return;
    // Measured from the press and added to the scroll saved there, so clamping or rounding in one
    // move does not build up over the drag.
    const Vec2 moved = (pointer.position - pointer.pressPosition) / pixelScale;
    const Vec2 before = scroll;
    if (vertical) scroll.y = dragStartScroll.y + moved.y; // finger up: the content goes up
    if (horizontal) scroll.x = dragStartScroll.x - moved.x;
    Clamp();
    // The floor keeps a zero or tiny frame time from producing an endless or huge throw speed.
    const float dt = std::max(Time::DeltaTime(), 1.0f / 240.0f);
    velocity = (scroll - before) / dt;
    lastMoveFrame = Time::FrameCount();
}

void UiScrollView::OnPointerUp(const UiPointer&, const UiNode&, bool) {
    dragging = false;
    // A finger that rested before lifting throws nothing.
    if (!inertia || Time::FrameCount() - lastMoveFrame > 1) velocity = {};
}

void UiScrollView::Update() {
    // The mouse wheel over the view scrolls it (desktop).
    if (const float wheel = Input::WheelDelta(); wheel != 0.0f && Input::MousePresent() && !dragging)
        if (const UiNode* node = Ui::NodeOf(*this); node && node->Contains(Input::MousePosition())) {
            velocity = {};
            if (vertical)
                scroll.y -= wheel * WheelStep;
            else if (horizontal)
                scroll.x -= wheel * WheelStep;
            Clamp();
        }
    if (dragging || (velocity.x == 0.0f && velocity.y == 0.0f)) return;
    const float dt = Time::DeltaTime();
    scroll = scroll + velocity * dt;
    // Taken after the step but before Clamp, so a difference below means that an end was hit.
    const Vec2 before = scroll;
    Clamp();
    // Raising to the frame time makes the slowdown independent of frame rate: two half-second
    // steps keep the same share as one full second.
    velocity = velocity * std::pow(decelerationRate, dt);
    if (before.x != scroll.x) velocity.x = 0.0f; // stopped by an end
    if (before.y != scroll.y) velocity.y = 0.0f;
    // Decay only approaches zero, so slow speeds are cut off here to let Animating become false.
    if (std::abs(velocity.x) < 1.0f) velocity.x = 0.0f;
    if (std::abs(velocity.y) < 1.0f) velocity.y = 0.0f;
}

} // namespace engine
