// The rect transform of the interface: a rectangle placed in its parent element's rectangle by anchors,
// offsets and a pivot, with its own scale, rotation, group alpha and interactivity, drawn in sibling order.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/ui/UiNode.h"

namespace engine {

class UiDrawContext;
class UiLayoutContext;

// A finger (or mouse, or a programmatic press) as the interface sees it, in screen pixels.
struct UiPointer {
    int fingerId = 0;
    Vec2 position{};
    Vec2 pressPosition{}; // where it went down
    Vec2 delta{};         // since the last event
};

// Anchors are fractions of the parent's rectangle (the canvas for a root element); offsets are canvas units
// (reference pixels of a 1080 x 1920 screen) added to the anchored corners. The pivot is a fraction of the
// element's own rectangle: the point it scales and rotates about. Children lie in the parent's frame, so
// they move, scale and rotate with it. The parent is the nearest ancestor object with an element.
//
// Drawing order: parents before children, siblings by `sortingOrder` and then by their order among the
// parent's children (BringToFront moves an element after its siblings). Root elements follow the scene's
// creation order. Presses go to the topmost drawn element that takes them.
class UiElement : public Component {
public:
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    Vec2 offsetMin{0.0f, 0.0f};
    Vec2 offsetMax{0.0f, 0.0f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 localScale{1.0f, 1.0f};
    float rotation = 0.0f; // degrees, counter-clockwise about the pivot
    int sortingOrder = 0;
    // Group alpha: multiplies the look of the element and everything below it.
    float alpha = 1.0f;
    // Stops presses (and counts as "the pointer is over the interface") where it is drawn.
    bool raycastTarget = false;
    // Group interactivity: no element at or below a non-interactable one takes presses.
    bool interactable = true;
    // Children are drawn and pressed only inside this element's rectangle.
    bool clipChildren = false;

    // Places a box of `size` with its centre at `anchor` (fractions of the parent) moved by `offset`.
    void SetBox(Vec2 anchor, Vec2 size, Vec2 offset = {});
    // Fills the parent, inset by `margin`.
    void Fill(float margin = 0.0f);
    // Size and pivot position for boxes (anchorMin == anchorMax): position is the pivot's offset from the
    // anchor.
    Vec2 SizeDelta() const { return offsetMax - offsetMin; }
    void SetSizeDelta(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The rectangle in screen pixels (y up) as the hierarchy places it now, scale included (the bounds of
    // a rotated element). Computed on the spot; the frame's layout gives the same.
    Rect ScreenRect() const;
    // Its size in canvas units, computed on the spot; and in a parent rectangle of the given size.
    Vec2 RectSize() const;
    Vec2 RectSizeIn(Vec2 parentSize) const {
        Vec2 size;
        PlaceIn(parentSize, size);
        return size;
    }

    // The object names from the root down, joined by "/": the element's address for Ui::Find.
    std::string Path() const;
    // Draws it after its siblings (and presses reach it first).
    void BringToFront();
    // The nearest ancestor element, if any.
    UiElement* ParentElement() const;

    // Its frame in a parent rectangle of `parentSize`: the map from its local frame to the parent's, and
    // its own size. (The layout pass and ScreenRect share it.)
    UiAffine PlaceIn(Vec2 parentSize, Vec2& size) const;

    // Widget side ----------------------------------------------------------------------------------------
    // What the layout pass asks: the element's preferred size in canvas units (layout groups and content
    // fitting; negative: no preference) and its own per-frame work once its rectangle is known.
    virtual Vec2 PreferredSize(UiLayoutContext&, float /*width*/) { return {-1.0f, -1.0f}; }
    virtual void OnLayout(UiLayoutContext&, const UiNode&) {}
    // Draws the element (children are drawn after it by the layout's list).
    virtual void Draw(UiDrawContext&, const UiNode&) {}
    // Whether it takes presses (buttons, toggles, sliders); presses on its children reach it too.
    virtual bool TakesPress() const { return false; }
    // Whether it takes over a press below it once the finger moves past the drag threshold (scroll views).
    virtual bool TakesDrag() const { return false; }
    virtual void OnPointerDown(const UiPointer&, const UiNode&) {}
    virtual void OnPointerMove(const UiPointer&, const UiNode&) {}
    // `over`: released over this element.
    virtual void OnPointerUp(const UiPointer&, const UiNode&, bool /*over*/) {}
    // The press ended elsewhere: a scroll took it over, the element went away, or the touch was cancelled.
    virtual void OnPointerCancel() {}
    // Still running an animation of its own (the interface must be drawn again next frame).
    virtual bool Animating() const { return false; }
    // A cheap fingerprint of its look; the frame counts as changed when any fingerprint does.
    virtual std::size_t LookKey() const { return 0; }
    // What the `ui` console command prints after the path ("button", "text 'Hello'", ...).
    virtual std::string Describe() const { return "element"; }

private:
    friend class Ui;
    int layoutIndex = -1; // its node in the last layout pass
};

} // namespace engine
