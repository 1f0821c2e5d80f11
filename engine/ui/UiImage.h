// An image element: a texture (or a plain colour) over the rectangle, tinted, cut from a source rectangle,
// fitted keeping its aspect, or drawn as a 9-slice whose corners and edges keep their size.
#pragma once
#include "engine/Color.h"
#include "engine/Texture.h"
#include "engine/ui/UiElement.h"

namespace engine {

// Border widths of a 9-slice, in texture pixels.
struct UiBorders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    friend constexpr bool operator==(const UiBorders&, const UiBorders&) = default;
};

class UiImage : public UiElement {
public:
    TextureId texture = 0; // none: the rectangle is filled with `color`
    Rect source{};         // texture pixels, rows from the top; empty: the whole texture
    Color color = Color::White();
    bool preserveAspect = false;
    UiBorders slice{};          // 9-slice borders; none: the picture is stretched
    float pixelsPerUnit = 1.0f; // texture pixels per canvas unit for the slice borders (2 for art drawn at 2x)
    bool fillCenter = true;

    // The look it is drawn with this frame (buttons swap it by state).
    virtual TextureId CurrentTexture() const { return texture; }
    virtual Color CurrentColor() const { return color; }

    void Draw(UiDrawContext& draw, const UiNode& node) override;
    Vec2 PreferredSize(UiLayoutContext&, float) override;
    std::size_t LookKey() const override;
    std::string Describe() const override { return "image"; }

    // The source rectangle in use (the whole texture when `source` is empty).
    Rect SourceRect(TextureId id) const;
};

} // namespace engine
