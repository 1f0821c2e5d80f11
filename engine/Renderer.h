// The drawing backend: textured quads, filled rectangles, text, and reading back what was drawn.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Renderer space: output pixels, origin at the top-left, y downwards (the scene renderer converts from
// screen space). Textures come from engine::Texture and are uploaded on first use or after an Update.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // `source` in texture pixels; `angle` in degrees, clockwise on screen, about the destination's centre.
    virtual void DrawTexture(TextureId texture, const Rect& source, const Rect& destination, float angle, Color tint,
                             bool flipX = false) = 0;
    virtual void FillRect(const Rect& destination, Color color) = 0;
    // One line of UTF-8 text in the interface font, or its bold face; `anchor` is the top-left (Left),
    // top-centre (Center) or top-right (Right) corner of the line box.
    virtual void DrawText(std::string_view text, Vec2 anchor, float pixelSize, Color color, TextAlign align,
                          bool bold = false) = 0;
    // The line's advance width and the font's line height at that size, as DrawText lays it out. Every
    // renderer measures with the same font file (a glyph atlas of it where no TrueType library runs).
    virtual Vec2 MeasureText(std::string_view text, float pixelSize, bool bold = false) = 0;
    // Limits drawing to `clip` (renderer pixels) until the next call; nullptr lifts the limit. Each frame
    // begins unclipped.
    virtual void SetClip(const Rect* clip) = 0;
    virtual void EndFrame() = 0;

    // A kept layer: the frame's opening part (its clear colour and everything drawn up to the call) kept as one
    // picture, so a frame whose opening part is unchanged costs one copy of it. `key` tells its content; the
    // caller draws the part only when BeginLayer returns true, then calls EndLayer, which puts the kept
    // picture on the output. With false the picture kept for `key` is on the output already (no EndLayer).
    // Renderers that keep no layers say so, and are given the part's calls directly.
    virtual bool KeepsLayers() const { return false; }
    virtual bool BeginLayer(std::uint64_t key) {
        (void)key;
        return true;
    }
    virtual void EndLayer() {}

    // What the last frame drew, as straight RGBA rows from the top; false when the renderer keeps no pixels.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

} // namespace engine
