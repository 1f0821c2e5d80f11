/*
 * Paints an element as a flat fill, one textured quad or up to nine slices, and reports the size
 * its picture would like. Layout asks PreferredSize first, then Draw works inside the size stored
 * in the node. Both cut the picture through SourceRect and take the texture from CurrentTexture,
 * so a subclass that swaps the look changes size and drawing together. LookKey condenses those
 * same inputs into one number.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <functional>

#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiHash.h"

namespace engine {

Rect UiImage::SourceRect(TextureId id) const {
    if (source.width > 0 && source.height > 0) return source;
    return {0, 0, static_cast<float>(Texture::Width(id)), static_cast<float>(Texture::Height(id))};
}

// Without a texture it answers -1 on both axes, which layout groups read as no preference. A 200
// by 100 source at 2 pixels per unit asks for 100 by 50.
Vec2 UiImage::PreferredSize(UiLayoutContext&, float) {
    const TextureId id = CurrentTexture();
    if (!id || !Texture::Exists(id)) return {-1, -1};
    const Rect src = SourceRect(id);
    return {src.width / pixelsPerUnit, src.height / pixelsPerUnit};
}

void UiImage::Draw(UiDrawContext& draw, const UiNode& node) {
    const Color tint = CurrentColor();
    const TextureId id = CurrentTexture();
    Rect local{0, 0, node.size.x, node.size.y};
    if (!id || !Texture::Exists(id)) {
        draw.FillRect(node, local, tint);
        return;
    }
    const Rect src = SourceRect(id);
    if (src.width <= 0 || src.height <= 0) return;
    if (slice.Empty()) {
        if (preserveAspect) {
            // The smaller ratio makes both sides fit: a 200 by 100 source in a 100 by 100
            // rectangle gets 0.5, so it is 100 by 50 and starts at y 25.
            const float fit = std::min(local.width / src.width, local.height / src.height);
            const Vec2 size{src.width * fit, src.height * fit};
            local = {(local.width - size.x) * 0.5f, (local.height - size.y) * 0.5f, size.x, size.y};
        }
        draw.DrawTexture(node, local, id, src, tint);
        return;
    }
    // 9-slice: borders keep their size in canvas units; shrunk together when the rectangle is smaller.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    float l = slice.left / ppu, r = slice.right / ppu, b = slice.bottom / ppu, t = slice.top / ppu;
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each. The middle column is
    // then empty instead of negative.
    if (l + r > local.width && l + r > 0) {
        const float k = local.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > local.height && b + t > 0) {
        const float k = local.height / (b + t);
        b *= k;
        t *= k;
    }
    // Columns and rows of the destination (local, y up) and of the source (texture, y down).
    const float dx[4] = {0, l, local.width - r, local.width};
    const float dy[4] = {0, b, local.height - t, local.height};
    const float sx[4] = {src.x, src.x + slice.left, src.XMax() - slice.right, src.XMax()};
    // Runs from the bottom of the source to its top, because row 0 is the lowest row on screen
    // while texture rows count downwards.
    const float sy[4] = {src.YMax(), src.YMax() - slice.bottom, src.y + slice.top, src.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const Rect dest{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            const Rect from{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
            if (dest.width <= 0 || dest.height <= 0 || from.width <= 0 || from.height <= 0) continue;
            draw.DrawTexture(node, dest, id, from, tint);
        }
}

std::size_t UiImage::LookKey() const {
    UiHash h;
    const Color c = CurrentColor();
    // The revision lets the key change while the texture id stays the same.
    h.Add(CurrentTexture()).Add(Texture::Exists(CurrentTexture()) ? Texture::Revision(CurrentTexture()) : 0u);
    h.Add(source).Add(c).Add(slice).Add(pixelsPerUnit).Add(preserveAspect).Add(fillCenter);
    return h.value;
}

} // namespace engine
