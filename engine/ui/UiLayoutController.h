// Components that arrange an element's children (layout groups) or size the element to its content, run by
// the layout pass once the element's rectangle is known and before its children are placed.
#pragma once
#include "engine/Component.h"
#include "engine/ui/UiLayoutContext.h"
#include "engine/ui/UiNode.h"

namespace engine {

class UiElement;

// Overrides what the layout groups read of a child: its preferred size and its share of spare space.
class UiLayoutElement : public Component {
public:
    float preferredWidth = -1.0f; // canvas units; negative: the widget's own preference
    float preferredHeight = -1.0f;
    float flexibleWidth = 0.0f; // share of the spare width of a horizontal group
    float flexibleHeight = 0.0f;
    bool ignoreLayout = false; // placed by hand, not by the group
};

class UiLayoutController : public Component {
public:
    // Sets the children's rectangles (and may resize `owner` itself: return true then, and the pass places
    // the owner again before its children).
    virtual bool Arrange(UiLayoutContext& layout, UiElement& owner, const UiNode& node) = 0;
    // The size the owner would like, for groups nested in groups (negative: no preference).
    virtual Vec2 PreferredSize(UiLayoutContext&, UiElement&, float /*width*/) { return {-1.0f, -1.0f}; }
};

// An element's preferred size as a layout sees it: its UiLayoutElement, else its controller's, else its own.
Vec2 PreferredSizeOf(UiLayoutContext& layout, UiElement& element, float width);

} // namespace engine
