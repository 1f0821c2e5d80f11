// An axis-aligned rectangle: corner (x, y) and size (width, height), in whatever space its user states.
#pragma once
#include "core/Vec.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open on the far edges, so neighbouring rectangles never both contain a point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
