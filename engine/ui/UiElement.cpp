/*
 * Anchors and offsets are the only stored form of the rectangle; size and position are computed
 * from them and written back to them. PlaceIn turns them into a size and a map into the parent's
 * frame, given the parent's size. Screen queries collect the ancestors and chain PlaceIn from the
 * canvas down, so they reflect the current fields without waiting for a layout pass.
 */
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UiCanvas.h"

namespace engine {

void UiElement::SetBox(Vec2 anchor, Vec2 size, Vec2 offset) {
    anchorMin = anchor;
    anchorMax = anchor;
    // Uses the pivot as it is now, so changing the pivot afterwards leaves the rectangle where it
    // is. For width 200 and no offset, pivot 0.5 gives -100 to 100 and pivot 0 gives 0 to 200.
    offsetMin = {offset.x - size.x * pivot.x, offset.y - size.y * pivot.y};
    offsetMax = {offset.x + size.x * (1.0f - pivot.x), offset.y + size.y * (1.0f - pivot.y)};
}

void UiElement::Fill(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    offsetMin = {margin, margin};
    offsetMax = {-margin, -margin};
}

void UiElement::SetSizeDelta(Vec2 size) {
    // Taken before the offsets are overwritten, because the position is derived from them; the box
    // then grows or shrinks about its pivot.
    const Vec2 at = AnchoredPosition();
    offsetMin = {at.x - size.x * pivot.x, at.y - size.y * pivot.y};
    offsetMax = {at.x + size.x * (1.0f - pivot.x), at.y + size.y * (1.0f - pivot.y)};
}

Vec2 UiElement::AnchoredPosition() const {
    const Vec2 size = SizeDelta();
    return {offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y};
}

void UiElement::SetAnchoredPosition(Vec2 position) {
    // Both offsets move by the same amount, which keeps the size.
    const Vec2 move = position - AnchoredPosition();
    offsetMin = offsetMin + move;
    offsetMax = offsetMax + move;
}

UiAffine UiElement::PlaceIn(Vec2 parent, Vec2& size) const {
    // In a parent 1000 wide, anchors of 0.5 with offsets -100 and 100 give x0 400, x1 600 and
    // width 200.
    const float x0 = parent.x * anchorMin.x + offsetMin.x;
    const float y0 = parent.y * anchorMin.y + offsetMin.y;
    const float x1 = parent.x * anchorMax.x + offsetMax.x;
    const float y1 = parent.y * anchorMax.y + offsetMax.y;
    size = {x1 - x0, y1 - y0};
    const Vec2 p{size.x * pivot.x, size.y * pivot.y};
    // Shortcut for the product below without rotation. Continuing the example, scale 2 about pivot
    // 0.5 shifts by 400 + 100 - 200 = 300, so the element covers 300 to 700 and its pivot stays at
    // 500.
    if (rotation == 0.0f)
        return {localScale.x, 0, 0, localScale.y, x0 + p.x - localScale.x * p.x, y0 + p.y - localScale.y * p.y};
    return UiAffine::Translate({x0 + p.x, y0 + p.y}) * UiAffine::Rotate(rotation) * UiAffine::Scale(localScale) *
           UiAffine::Translate({-p.x, -p.y});
}

UiElement* UiElement::ParentElement() const {
    if (!Attached()) return nullptr;
    // Objects without an element are skipped, so they do not affect placement.
    for (SceneObject* p = Object().Parent(); p; p = p->Parent())
        if (auto* e = p->GetComponent<UiElement>()) return e;
    return nullptr;
}

namespace {
struct Placed {
    UiAffine toScreen;
    Vec2 size;
};

Placed PlaceOnScreen(const UiElement& element) {
    std::vector<const UiElement*> chain{&element};
    while (const UiElement* p = chain.back()->ParentElement()) chain.push_back(p);
    Placed placed{UiAffine::Scale({UiCanvas::Scale(), UiCanvas::Scale()}), UiCanvas::Size()};
    // The chain runs from the element up, so it is walked backwards: each step needs its parent's
    // finished size.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Vec2 size;
        placed.toScreen = placed.toScreen * (*it)->PlaceIn(placed.size, size);
        placed.size = size;
    }
    return placed;
}
} // namespace

Rect BoundsOf(const UiAffine& m, Vec2 size) {
    // All four corners are needed, since under rotation any of them can be the outermost.
    const Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({size.x, 0}), m.Apply({0, size.y}), m.Apply(size)};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect UiElement::ScreenRect() const {
    const Placed placed = PlaceOnScreen(*this);
    return BoundsOf(placed.toScreen, placed.size);
}

Vec2 UiElement::RectSize() const { return PlaceOnScreen(*this).size; }

std::string UiElement::Path() const {
    if (!Attached()) return {};
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &Object(); o; o = o->Parent()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name;
    }
    return path;
}

void UiElement::BringToFront() {
    if (Attached()) Object().SetAsLastSibling();
}

} // namespace engine
