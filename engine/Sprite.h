// Sprites: a part of a texture placed in the world, and the component that draws one at its object's position.
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

struct Sprite {
    TextureId texture = 0;
    Rect source{};               // in texture pixels from the top-left; empty means the whole texture
    Vec2 pivot{0.5f, 0.5f};      // the point placed on the position, as fractions from the bottom-left
    float pixelsPerUnit = 100.0f; // texture pixels per world unit

    bool Valid() const { return texture != 0; }
    // Size in world units.
    Vec2 WorldSize() const;
    Rect SourceRect() const; // source, or the whole texture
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
