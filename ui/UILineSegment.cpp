/*
 * Draws a straight line as a stretched, turned image with a small white texture shared by all
 * segments.
 */
#include "ui/UILineSegment.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/ui/UiImage.h"

namespace {
// Plain rectangles cannot turn: a line is a white picture, tinted.
engine::TextureId WhitePixels() {
    static engine::TextureId id = 0;
    // The shared id can outlive its texture, so it is checked on each use and the texture made
    // again when gone.
    if (!id || !engine::Texture::Exists(id))
        id = engine::Texture::Create(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
    return id;
}
} // namespace

engine::UiImage* UILineSegment::Image() const { return Object().GetComponent<engine::UiImage>(); }

void UILineSegment::SetEnds(Vec2 a, Vec2 b, float thickness) {
    from = a;
    to = b;
    engine::UiImage* image = Image();
    if (!image) return;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    image->texture = WhitePixels();
    image->anchorMin = image->anchorMax = {0.0f, 0.0f};
    image->pivot = {0.5f, 0.5f};
    // Centred on the midpoint, the box turns about its middle and meets both ends: (0,0) to
    // (30,40) gives length 50, centre (15,20) and about 53 degrees.
    image->SetBox({0.0f, 0.0f}, {length, thickness}, {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
    image->rotation = static_cast<float>(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
}
