// One element's place in the frame's layout: where it is on screen, its inherited alpha, interactivity
// and clip. The layout pass makes one per active element, in drawing order.
#pragma once
#include "engine/Rect.h"
#include "engine/ui/UiAffine.h"

namespace engine {

class UiElement;
class UiLayoutController;

// The screen rectangle around a local rectangle (0, 0)..size mapped by m.
Rect BoundsOf(const UiAffine& m, Vec2 size);

struct UiNode {
    UiElement* element = nullptr;
    int parent = -1;          // index of the parent element's node, -1 for a root
    UiAffine toScreen;        // the element's local frame (its rectangle spans (0, 0) to size) to screen pixels
    Vec2 size{};              // the rectangle's size in canvas units
    Rect bounds{};            // axis-aligned screen rectangle around it, pixels, y up
    float alpha = 1.0f;       // own alpha times every parent's
    bool interactable = true; // itself and every parent interactable
    bool clipped = false;     // drawn and pressed only inside `clip`
    Rect clip{};              // screen pixels, y up
    int sortingOrder = 0;     // as laid out (a change reorders the tree)
    UiLayoutController* controller = nullptr; // arranges the children (the object's first element only)

    // Screen pixels per canvas unit along the element's own axes.
    Vec2 PixelScale() const {
        return {toScreen.ApplyVector({1, 0}).Magnitude(), toScreen.ApplyVector({0, 1}).Magnitude()};
    }
    // Whether a screen point lies on the element and inside its clip.
    bool Contains(Vec2 screen) const {
        if (clipped && !clip.Contains(screen)) return false;
        if (!bounds.Contains(screen)) return false;
        if (toScreen.AxisAligned()) return true;
        Vec2 local;
        return toScreen.Invert(screen, local) && local.x >= 0 && local.y >= 0 && local.x < size.x && local.y < size.y;
    }
    // Whether any part of it can be seen (inside its clip and with some alpha).
    bool Visible() const {
        if (alpha <= 0.0f || bounds.width <= 0.0f || bounds.height <= 0.0f) return false;
        if (!clipped) return true;
        return bounds.x < clip.XMax() && clip.x < bounds.XMax() && bounds.y < clip.YMax() && clip.y < bounds.YMax();
    }
};

} // namespace engine
