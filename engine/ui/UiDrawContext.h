// What widgets draw with: textures, fills and text placed in an element's local frame (canvas units, y up),
// turned into renderer calls (pixels, y down) with the element's transform, alpha and clip.
#pragma once
#include <string_view>

#include "engine/Renderer.h"
#include "engine/ui/UiNode.h"

namespace engine {

class UiDrawContext {
public:
    UiDrawContext(Renderer& renderer, float screenHeight) : renderer(renderer), screenHeight(screenHeight) {}

    Renderer& renderer;

    // A texture region over a local rectangle; edges are snapped to whole pixels when not rotated.
    void DrawTexture(const UiNode& node, const Rect& local, TextureId texture, const Rect& source, Color tint);
    void FillRect(const UiNode& node, const Rect& local, Color color);
    // One line of text with its top at `localTop` (x per the alignment), `size` in canvas units.
    void DrawText(const UiNode& node, Vec2 localTop, std::string_view text, float size, Color color, TextAlign align,
                  bool bold);
    // The node's clip, set on the renderer when it differs from the last one set.
    void UseClip(const UiNode& node);
    void ClearClip();

    static Color Faded(Color c, float alpha) {
        const float a = static_cast<float>(c.a) * alpha;
        c.a = static_cast<std::uint8_t>(a <= 0 ? 0 : a >= 255 ? 255 : a + 0.5f);
        return c;
    }
    // Renderer rectangle (pixels, y down) of a local rectangle, and its clockwise angle in degrees.
    Rect ToRenderer(const UiNode& node, const Rect& local, float& angle) const;

private:
    float screenHeight;
    bool clipSet = false;
    Rect clip{};
};

} // namespace engine
