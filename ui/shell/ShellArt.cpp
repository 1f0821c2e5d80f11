/*
 * Draws the shell's shapes in code as white textures that differ in alpha. Draw walks the pixels
 * and hands each one's signed distance from a rounded box to a coverage function, which returns
 * the alpha. Cached keeps each texture's id in its caller's static.
 */
#include "ui/shell/ShellArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ShellArt {

namespace {
// Signed distance from (x, y) to a rounded box of half size (hx, hy) and corner radius r centred at 0.
float RoundedDistance(float x, float y, float hx, float hy, float r) {
    // In a box of half size 64 and radius 40, the point (60, 0) gives qx 36 and qy -24, so the
    // result is 36 + 0 - 40 = -4: four pixels inside the edge.
    const float qx = std::fabs(x) - (hx - r);
    const float qy = std::fabs(y) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// White pixels whose alpha is `coverage` of the distance at each pixel centre.
template <class Coverage>
engine::TextureId Draw(int size, float radius, Coverage coverage) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = RoundedDistance(x + 0.5f - half, y + 0.5f - half, half, half, radius);
            // Coverage runs far past 1 deep inside a shape, so it is clamped before the byte
            // conversion.
            const float a = std::clamp(coverage(d), 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return engine::Texture::Create(std::move(rgba), size, size);
}

engine::TextureId Cached(engine::TextureId& id, engine::TextureId (*make)()) {
    // An id whose texture no longer exists is made again, not returned stale.
    if (!id || !engine::Texture::Exists(id)) id = make();
    return id;
}
} // namespace

engine::TextureId Rounded() {
    static engine::TextureId id = 0;
    // Half a pixel inside the edge is opaque, half a pixel outside is clear.
    return Cached(id, [] { return Draw(128, Corner, [](float d) { return 0.5f - d; }); });
}

engine::UiBorders RoundedBorders() { return {Corner + 4, Corner + 4, Corner + 4, Corner + 4}; }

engine::TextureId Shadow() {
    static engine::TextureId id = 0;
    return Cached(id, [] {
        return Draw(200, Corner + ShadowSpread, [](float d) {
            const float t = std::clamp(-d / ShadowSpread, 0.0f, 1.0f);
            return 0.45f * t * t * (3.0f - 2.0f * t);
        });
    });
}

engine::UiBorders ShadowBorders() {
    // Two borders of 80 leave 40 of the 200 pixels to stretch.
    const float b = Corner + ShadowSpread + 4;
    return {b, b, b, b};
}

engine::TextureId Circle() {
    static engine::TextureId id = 0;
    return Cached(id, [] { return Draw(128, 64.0f, [](float d) { return 0.5f - d; }); });
}

} // namespace ShellArt
