// Sprites: a part of a texture placed in the world, and the component that draws one at its object's
// position.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

struct Sprite {
    TextureId texture = 0;
    Rect source{};                // in texture pixels from the top-left; empty means the whole texture
    Vec2 pivot{0.5f, 0.5f};       // the point placed on the position, as fractions from the bottom-left
    float pixelsPerUnit = 100.0f; // texture pixels per world unit
    Vec2 textureSize{};           // the texture's size in pixels, held so drawing need not look it up; 0: ask

    bool Valid() const { return texture != 0; }
    // Size in world units.
    Vec2 WorldSize() const {
        const Rect r = SourceRect();
        const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
        return {r.width / ppu, r.height / ppu};
    }
    // Source, or the whole texture. Inline: drawing asks for every sprite in view.
    Rect SourceRect() const {
        if (source.width > 0.0f && source.height > 0.0f) return source;
        if (textureSize.x > 0.0f && textureSize.y > 0.0f) return Rect{0, 0, textureSize.x, textureSize.y};
        return Rect{0, 0, static_cast<float>(Texture::Width(texture)), static_cast<float>(Texture::Height(texture))};
    }
};

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    // Sprites below 0 draw under the tile maps, the others over them; ascending, ties in scene order.
    int sortingOrder = 0;
    bool flipX = false;
};

} // namespace engine
