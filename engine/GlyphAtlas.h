// A font baked into one alpha image with its metrics: how renderers without a font library draw text.
//
// File layout (little-endian): "SKERRYGLYPHS1\n"; i32 pixel size, ascent, descent (negative), line skip,
// height; u16 image width, height; u32 glyph count, then per glyph u32 code point, u16 x, y, width, height
// (its box in the image), i16 left, top (the box's offset from the pen, at the line's top), i16 advance;
// u32 kerning count, then per pair u32 first, u32 second, i16 adjustment; the image's alpha bytes by rows.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Vec.h"

namespace engine {

struct Glyph {
    std::uint32_t codePoint = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0; // from the pen position to the box's left edge
    int top = 0;  // from the line's top to the box's top edge
    int advance = 0;
};

class GlyphAtlas {
public:
    int pixelSize = 0;
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
    int height = 0; // ascent - descent: the height of one line of rendered text
    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<std::uint8_t> alpha; // imageWidth * imageHeight

    void AddGlyph(const Glyph& glyph) { glyphs[glyph.codePoint] = glyph; }
    void AddKerning(std::uint32_t first, std::uint32_t second, int adjustment) {
        kerning[{first, second}] = adjustment;
    }
    // The glyph of a code point; the replacement glyph (or '?') for one the font lacks; null if neither.
    const Glyph* Find(std::uint32_t codePoint) const;
    int Kerning(std::uint32_t first, std::uint32_t second) const;
    std::size_t GlyphCount() const { return glyphs.size(); }

    // One line of UTF-8 text at `size` pixels: its width and line height, as the font itself would give.
    Vec2 Measure(std::string_view text, float size) const;
    // Calls `draw(glyph, x, y, scale)` for every visible glyph of a line whose top-left corner is at (0, 0).
    template <class Draw>
    void Lay(std::string_view text, float size, Draw&& draw) const;

    std::string Serialize() const;
    // Throws std::runtime_error naming what is wrong when the bytes are not a whole atlas.
    static GlyphAtlas Parse(const std::string& bytes);
    static GlyphAtlas Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    // Decodes one code point from UTF-8 at `at` and moves past it; malformed bytes read as U+FFFD.
    static std::uint32_t NextCodePoint(std::string_view text, std::size_t& at);

private:
    std::map<std::uint32_t, Glyph> glyphs;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> kerning;
};

template <class Draw>
void GlyphAtlas::Lay(std::string_view text, float size, Draw&& draw) const {
    if (pixelSize <= 0) return;
    const float scale = size / static_cast<float>(pixelSize);
    float pen = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t c = NextCodePoint(text, at);
        const Glyph* glyph = Find(c);
        if (!glyph) continue;
        if (previous) pen += static_cast<float>(Kerning(previous, glyph->codePoint)) * scale;
        if (glyph->width > 0 && glyph->height > 0)
            draw(*glyph, pen + static_cast<float>(glyph->left) * scale, static_cast<float>(glyph->top) * scale, scale);
        pen += static_cast<float>(glyph->advance) * scale;
        previous = glyph->codePoint;
    }
}

} // namespace engine
