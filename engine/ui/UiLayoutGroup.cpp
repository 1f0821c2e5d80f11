/*
 * Measures an element's children and writes their rectangles as a column, a row or a grid, or
 * sizes an element to its own content. PreferredSizeOf is the shared measuring step and calls back
 * into nested groups, so a size is gathered from the leaves upwards. When fitting changes the
 * owner's size, Arrange returns true before placing children, and the pass must place the owner
 * again. Otherwise it stores each child's rectangle in the owner's local frame, with y up.
 * Negative sizes mean no preference throughout.
 */
#include "engine/ui/UiLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UiElement.h"

namespace engine {

Vec2 PreferredSizeOf(UiLayoutContext& layout, UiElement& element, float width) {
    Vec2 size{-1.0f, -1.0f};
    UiLayoutController* controller = element.Object().GetComponent<UiLayoutController>();
    // The fitter has no PreferredSize of its own and would answer -1 on both axes, hiding the
    // measured size of the very element it fits. It is therefore passed over in favour of the
    // element.
    if (controller && !dynamic_cast<UiContentSizeFitter*>(controller))
        size = controller->PreferredSize(layout, element, width);
    else
        size = element.PreferredSize(layout, width);
    // Each axis is overridden separately, so a fixed width can go with a measured height.
    if (const auto* le = element.Object().GetComponent<UiLayoutElement>()) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    return size;
}

namespace {
// The children a group arranges, in sibling order, with their layout overrides.
template <class F>
void ForEachLaidOutChild(UiElement& owner, F&& visit) {
    // Measuring and placing both go through this filter, so the counts and totals of the first
    // pass match the children placed in the second. Inactive, destroyed, disabled and ignoring
    // children take neither room nor spacing.
    for (SceneObject* child : owner.Object().Children()) {
        if (!child->ActiveSelf() || child->Destroyed()) continue;
        auto* e = child->GetComponent<UiElement>();
        if (!e || !e->Enabled()) continue;
        const auto* le = child->GetComponent<UiLayoutElement>();
        if (le && le->ignoreLayout) continue;
        visit(*e, le);
    }
}

void SetRect(UiElement& e, float x0, float y0, float x1, float y1) {
    // With both anchors on the parent's lower left corner, the offsets are plain coordinates in
    // the parent's rectangle.
    e.anchorMin = {0.0f, 0.0f};
    e.anchorMax = {0.0f, 0.0f};
    e.offsetMin = {x0, y0};
    e.offsetMax = {x1, y1};
}

// Sets the owner's size along one axis; true when it changed.
bool Resize(UiElement& owner, const UiNode& node, bool vertical, float size) {
    const float now = vertical ? node.size.y : node.size.x;
    // The tolerance keeps rounding noise from counting as a change, which would ask the pass to
    // place the owner again.
    if (std::abs(now - size) < 0.01f) return false;
    Vec2 delta = owner.SizeDelta();
    (vertical ? delta.y : delta.x) += size - now;
    owner.SetSizeDelta(delta);
    return true;
}

float Along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
float Across(Vec2 v, bool vertical) { return vertical ? v.x : v.y; }
} // namespace

// Adds up the children along the axis and takes the largest across it. In a column, heights of 40
// and 60 with spacing 10 and padding 5 at both ends give 120. A column measures children at its
// inner width, since wrapped text needs the width to know its height; a row passes -1 for no given
// width.
Vec2 UiLinearLayout::PreferredSize(UiLayoutContext& layout, UiElement& owner, float width) {
    const bool vertical = axis == Axis::Vertical;
    const float inner = width - padding.left - padding.right;
    float main = 0.0f, cross = 0.0f;
    int count = 0;
    ForEachLaidOutChild(owner, [&](UiElement& child, const UiLayoutElement*) {
        Vec2 p = PreferredSizeOf(layout, child, vertical ? inner : -1.0f);
        if (p.x < 0) p.x = child.SizeDelta().x;
        if (p.y < 0) p.y = child.SizeDelta().y;
        main += Along(p, vertical);
        cross = std::max(cross, Across(p, vertical));
        ++count;
    });
    main += spacing * static_cast<float>(std::max(0, count - 1));
    const float padMain = vertical ? padding.top + padding.bottom : padding.left + padding.right;
    const float padCross = vertical ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

bool UiLinearLayout::Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) {
    const bool vertical = axis == Axis::Vertical;
    const Vec2 size = node.size;
    const float crossSpace = vertical ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    const auto mainOf = [&](UiElement& child) {
        const Vec2 p = PreferredSizeOf(layout, child, vertical ? crossSpace : -1.0f);
        const float main = Along(p, vertical);
        // A child without a preference keeps the size it was given by hand.
        return main >= 0 ? main : Along(child.SizeDelta(), vertical);
    };
    float total = 0.0f, flexible = 0.0f;
    int count = 0;
    ForEachLaidOutChild(owner, [&](UiElement& child, const UiLayoutElement* le) {
        total += mainOf(child);
        if (le) flexible += vertical ? le->flexibleHeight : le->flexibleWidth;
        ++count;
    });
    total += spacing * static_cast<float>(std::max(0, count - 1));
    total += vertical ? padding.top + padding.bottom : padding.left + padding.right;
    // Leaves before any child is placed, because node.size still holds the old size and the
    // positions below are worked out from it.
    if (fitContent && Resize(owner, node, vertical, total)) return true;

    // Children that need more than the group has are not shrunk; the spare space is zero and they
    // run past the end.
    const float spare = std::max(0.0f, Along(size, vertical) - total);
    // A column starts at the top edge and moves down, as y points up; a row starts at the left and
    // moves right.
    float cursor = vertical ? size.y - padding.top : padding.left;
    ForEachLaidOutChild(owner, [&](UiElement& child, const UiLayoutElement* le) {
        float main = mainOf(child);
        const float flex = le ? (vertical ? le->flexibleHeight : le->flexibleWidth) : 0.0f;
        // Flexible children get a share on top of their preferred size: with 90 spare and weights
        // 1 and 2, they grow by 30 and 60.
        if (flexible > 0 && flex > 0) main += spare * flex / flexible;
        float cross = crossSpace;
        if (!expandCross) {
            const float own = Across(PreferredSizeOf(layout, child, -1.0f), vertical);
            cross = own >= 0 ? own : Across(child.SizeDelta(), vertical);
        }
        // Negative when the child is larger than the group across the axis; centring then lets it
        // stick out equally on both sides.
        const float free = crossSpace - cross;
        const float shift = crossAlign == UiAlign::Start ? 0.0f : crossAlign == UiAlign::Center ? free * 0.5f : free;
        if (vertical) {
            const float x0 = padding.left + shift;
            SetRect(child, x0, cursor - main, x0 + cross, cursor);
            cursor -= main + spacing;
        } else {
            const float y1 = size.y - padding.top - shift;
            SetRect(child, cursor, y1 - cross, cursor + main, y1);
            cursor += main + spacing;
        }
    });
    return false;
}

int UiGridLayout::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    // The last column has no gap after it, so one spacing is added before dividing: an inner width
    // of 620 with cells of 200 and gaps of 10 gives 630 / 210 = 3 columns. At least one column is
    // returned, because callers divide by the result.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

Vec2 UiGridLayout::PreferredSize(UiLayoutContext&, UiElement& owner, float width) {
    int count = 0;
    ForEachLaidOutChild(owner, [&](UiElement&, const UiLayoutElement*) { ++count; });
    const int cols = ColumnsFor(width >= 0 ? width : owner.SizeDelta().x);
    // Rounds up so a partly filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = (count + cols - 1) / cols;
    const float w = padding.left + padding.right + cellSize.x * static_cast<float>(cols) +
                    spacing.x * static_cast<float>(std::max(0, cols - 1));
    const float h = padding.top + padding.bottom + cellSize.y * static_cast<float>(rows) +
                    spacing.y * static_cast<float>(std::max(0, rows - 1));
    return {w, h};
}

bool UiGridLayout::Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) {
    // Only the height is fitted, using the width the owner has now, so the column count is the
    // same one used for placing below.
    if (fitContent && Resize(owner, node, true, PreferredSize(layout, owner, node.size.x).y)) return true;
    const int cols = ColumnsFor(node.size.x);
    int i = 0;
    ForEachLaidOutChild(owner, [&](UiElement& child, const UiLayoutElement*) {
        const int col = i % cols;
        const int row = i / cols;
        const float x0 = padding.left + static_cast<float>(col) * (cellSize.x + spacing.x);
        const float y1 = node.size.y - padding.top - static_cast<float>(row) * (cellSize.y + spacing.y);
        SetRect(child, x0, y1 - cellSize.y, x0 + cellSize.x, y1);
        ++i;
    });
    return false;
}

bool UiContentSizeFitter::Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) {
    // Asks the element directly, so a UiLayoutElement on the same object does not affect the fit.
    // Both axes come from this one measurement at the current width.
    const Vec2 p = owner.PreferredSize(layout, node.size.x);
    bool changed = false;
    if (fitWidth && p.x >= 0) changed = Resize(owner, node, false, p.x) || changed;
    // Resize stands left of the || so that it still runs when the width has already changed.
    if (fitHeight && p.y >= 0) changed = Resize(owner, node, true, p.y) || changed;
    return changed;
}

} // namespace engine
