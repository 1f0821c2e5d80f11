// Layout groups: children in a column, a row or a grid, with padding, spacing, alignment, flexible children
// and optional fitting of the group's own size to its content (a scroll view's content list).
#pragma once
#include "engine/ui/UiLayoutController.h"

namespace engine {

struct UiPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class UiAlign { Start, Center, End }; // left/top, middle, right/bottom

// A column (Vertical, from the top) or a row (Horizontal, from the left).
class UiLinearLayout : public UiLayoutController {
public:
    enum class Axis { Vertical, Horizontal };
    explicit UiLinearLayout(Axis axis = Axis::Vertical) : axis(axis) {}

    Axis axis;
    UiPadding padding{};
    float spacing = 0.0f;
    UiAlign crossAlign = UiAlign::Center;
    // Children span the group across the axis (else they keep their own cross size).
    bool expandCross = true;
    // The group's size along the axis follows its content (its anchors must be equal along that axis).
    bool fitContent = false;

    bool Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) override;
    Vec2 PreferredSize(UiLayoutContext& layout, UiElement& owner, float width) override;
};

class UiVerticalLayout : public UiLinearLayout {
public:
    UiVerticalLayout() : UiLinearLayout(Axis::Vertical) {}
};

class UiHorizontalLayout : public UiLinearLayout {
public:
    UiHorizontalLayout() : UiLinearLayout(Axis::Horizontal) {}
};

// Cells of one size in rows from the top-left; `columns` 0 fits as many as the width allows.
class UiGridLayout : public UiLayoutController {
public:
    UiPadding padding{};
    Vec2 cellSize{200.0f, 200.0f};
    Vec2 spacing{0.0f, 0.0f};
    int columns = 0;
    bool fitContent = false; // the height follows the rows

    bool Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) override;
    Vec2 PreferredSize(UiLayoutContext& layout, UiElement& owner, float width) override;
    int ColumnsFor(float width) const;
};

// Sizes its own element to the element's preferred size (a text's measured height, say).
class UiContentSizeFitter : public UiLayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    bool Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) override;
};

} // namespace engine
