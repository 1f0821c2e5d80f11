// UILineSegment: an interface image stretched and turned to run from one point to another of its parent's
// rectangle (the tech tree's prerequisite lines).
#pragma once
#include "core/Vec.h"
#include "engine/Component.h"

namespace engine {
class UiImage;
}

class UILineSegment : public engine::Component {
public:
    // `from` and `to` in canvas units from the parent's bottom-left corner.
    void SetEnds(Vec2 from, Vec2 to, float thickness);
    engine::UiImage* Image() const;
    Vec2 From() const { return from; }
    Vec2 To() const { return to; }

private:
    Vec2 from{};
    Vec2 to{};
};
