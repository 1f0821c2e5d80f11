/*
 * Every draw call fades the colour by the node's alpha, drops what would be invisible, maps the
 * local geometry to pixels with y flipped, and sets the clip just before it reaches the renderer.
 * The last clip set is remembered to avoid repeating it. This relies on the renderer starting
 * without a clip and on nobody else changing it meanwhile.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

namespace engine {

Rect UiDrawContext::ToRenderer(const UiNode& node, const Rect& local, float& angle) const {
    const UiAffine& m = node.toScreen;
    if (m.AxisAligned()) {
        angle = 0.0f;
        const Vec2 p0 = m.Apply({local.x, local.y});
        const Vec2 p1 = m.Apply({local.XMax(), local.YMax()});
        // Edges are rounded rather than the width, so elements sharing an edge meet without a gap:
        // 10.4 to 20.6 becomes 10 to 21, width 11. Min and max keep the size positive when a
        // negative scale mirrors the element.
        const float x0 = std::round(std::min(p0.x, p1.x));
        const float x1 = std::round(std::max(p0.x, p1.x));
        const float y0 = std::round(screenHeight - std::max(p0.y, p1.y));
        const float y1 = std::round(screenHeight - std::min(p0.y, p1.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // A rotated rectangle is passed as its unrotated box around the same centre plus an angle. The
    // angle is negated because flipping y reverses the direction of turning.
    const Vec2 centre = m.Apply(local.Center());
    const float w = m.ApplyVector({local.width, 0}).Magnitude();
    const float h = m.ApplyVector({0, local.height}).Magnitude();
    angle = -m.RotationDegrees();
    return {centre.x - w * 0.5f, screenHeight - centre.y - h * 0.5f, w, h};
}

void UiDrawContext::DrawTexture(const UiNode& node, const Rect& local, TextureId texture, const Rect& source,
                                Color tint) {
    tint = Faded(tint, node.alpha);
    if (tint.a == 0) return;
    float angle = 0.0f;
    const Rect dest = ToRenderer(node, local, angle);
    if (dest.width <= 0 || dest.height <= 0) return;
    UseClip(node);
    renderer.DrawTexture(texture, source, dest, angle, tint);
}

void UiDrawContext::FillRect(const UiNode& node, const Rect& local, Color color) {
    color = Faded(color, node.alpha);
    if (color.a == 0) return;
    float angle = 0.0f;
    const Rect dest = ToRenderer(node, local, angle);
    if (dest.width <= 0 || dest.height <= 0) return;
    UseClip(node);
    renderer.FillRect(dest, color);
}

void UiDrawContext::DrawText(const UiNode& node, Vec2 localTop, std::string_view text, float size, Color color,
                             TextAlign align, bool bold) {
    color = Faded(color, node.alpha);
    if (color.a == 0 || text.empty()) return;
    const Vec2 at = node.toScreen.Apply(localTop);
    const float pixels = size * node.PixelScale().y;
    if (pixels < 1.0f) return;
    UseClip(node);
    renderer.DrawText(text, {std::round(at.x), std::round(screenHeight - at.y)}, pixels, color, align, bold);
}

void UiDrawContext::UseClip(const UiNode& node) {
    if (!node.clipped) {
        ClearClip();
        return;
    }
    // The clip's upper edge becomes the smaller y: on a 100 pixel high screen, y 20 to 50 turns
    // into 50 to 80.
    const Rect r{std::round(node.clip.x), std::round(screenHeight - node.clip.YMax()), std::round(node.clip.width),
                 std::round(node.clip.height)};
    if (clipSet && r == clip) return;
    clip = r;
    clipSet = true;
    renderer.SetClip(&clip);
}

void UiDrawContext::ClearClip() {
    if (!clipSet) return;
    clipSet = false;
    renderer.SetClip(nullptr);
}

} // namespace engine
