/*
 * Finds which part of its texture a sprite shows and divides that by the pixels per unit to get
 * its world size.
 */
#include "engine/Sprite.h"

namespace engine {

Rect Sprite::SourceRect() const {
    if (source.width > 0.0f && source.height > 0.0f) return source;
    return Rect{0, 0, static_cast<float>(Texture::Width(texture)), static_cast<float>(Texture::Height(texture))};
}

Vec2 Sprite::WorldSize() const {
    const Rect r = SourceRect();
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {r.width / ppu, r.height / ppu};
}

} // namespace engine
