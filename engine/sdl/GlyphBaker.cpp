/*
 * Renders each glyph by itself, trims it to its inked pixels and packs the results into one alpha
 * image with the metrics and kerning needed to set text. The packing needs all sizes first, so
 * glyphs are collected in a list, placed in order of height, and only then copied into the image.
 */
#include "engine/sdl/GlyphBaker.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::sdl {

namespace {

constexpr int Padding = 2; // empty pixels around each glyph, so filtered and mipmapped edges stay clean
constexpr int ImageWidth = 1024;

// One glyph between rendering and packing. For a blank, alpha stays empty and only the advance
// matters.
struct Rendered {
    Glyph glyph;
    std::vector<std::uint8_t> alpha; // glyph.width * glyph.height
};

// Encodes one code point in one to four bytes. For example 0xE9 takes the second branch and
// becomes C3 A9: the top bits go into the lead byte, the low six into the next.
std::string Utf8(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The glyph rendered on its own, as one-character text, cut down to its inked pixels.
bool Render(TTF_Font* font, std::uint32_t c, Rendered& out) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
    // Starts from an empty glyph, so an early return for a blank leaves no size behind.
    out.glyph = {};
    out.glyph.codePoint = c;
    out.glyph.advance = advance;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, Utf8(c).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return true; // a blank such as the space: advance only
    // In this format the bytes lie in memory as red, green, blue, alpha on any machine, which is
    // why alphaAt can read the fourth byte. Rows are stepped by pitch, as they may be longer than
    // the width.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    // The box starts inside out, so the first inked pixel sets all four sides; x1 still at -1
    // afterwards means no ink was found.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        out.glyph.width = x1 - x0 + 1;
        out.glyph.height = y1 - y0 + 1;
        // Text surfaces start at the pen, or further left by the overhang of a glyph reaching left of it.
        out.glyph.left = x0 + std::min(minX, 0);
        // Rows from the top of the rendered text surface down to the first inked one.
        out.glyph.top = y0;
        out.alpha.resize(static_cast<std::size_t>(out.glyph.width) * static_cast<std::size_t>(out.glyph.height));
        for (int y = 0; y < out.glyph.height; ++y)
            for (int x = 0; x < out.glyph.width; ++x)
                out.alpha[static_cast<std::size_t>(y * out.glyph.width + x)] = alphaAt(x0 + x, y0 + y);
    }
    SDL_FreeSurface(surface);
    return true;
}

} // namespace

GlyphAtlas BakeGlyphs(const std::filesystem::path& fontFile, int pixelSize, const std::set<std::uint32_t>& codePoints) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
    if (!font) throw std::runtime_error("cannot open the font " + fontFile.string() + ": " + TTF_GetError());

    std::vector<Rendered> rendered;
    for (std::uint32_t c : codePoints) {
        if (!TTF_GlyphIsProvided32(font, c)) continue;
        Rendered r;
        if (Render(font, c, r)) rendered.push_back(std::move(r));
    }

    GlyphAtlas atlas;
    atlas.pixelSize = pixelSize;
    atlas.ascent = TTF_FontAscent(font);
    atlas.descent = TTF_FontDescent(font);
    atlas.lineSkip = TTF_FontLineSkip(font);
    atlas.height = TTF_FontHeight(font);

    // Shelves, tallest glyphs first.
    std::vector<Rendered*> order;
    // Pointers are taken only once the list is complete, since a growing vector would move its
    // elements. Writing x and y through them updates the list itself.
    for (Rendered& r : rendered) order.push_back(&r);
    // A stable sort keeps glyphs of equal height in code point order, so the same input packs the
    // same way.
    std::stable_sort(order.begin(), order.end(),
                     [](const Rendered* a, const Rendered* b) { return a->glyph.height > b->glyph.height; });
    int x = Padding, y = Padding, shelf = 0;
    for (Rendered* r : order) {
        if (r->glyph.width == 0) continue;
        // The right padding must fit too. After two glyphs of width 500, x is 1006; one of width
        // 30 would need 1038 of the 1024 pixels and opens a new shelf below the tallest glyph of
        // this one.
        if (x + r->glyph.width + Padding > ImageWidth) {
            x = Padding;
            y += shelf + Padding;
            shelf = 0;
        }
        r->glyph.x = x;
        r->glyph.y = y;
        x += r->glyph.width + Padding;
        shelf = std::max(shelf, r->glyph.height);
    }
    atlas.imageWidth = ImageWidth;
    // With no inked glyph at all this is still 4 rows, the padding above and below.
    atlas.imageHeight = y + shelf + Padding;
    atlas.alpha.assign(static_cast<std::size_t>(atlas.imageWidth) * static_cast<std::size_t>(atlas.imageHeight), 0);
    for (const Rendered& r : rendered) {
        // A blank has no rows to copy, but it is added to the atlas all the same for its advance.
        for (int row = 0; row < r.glyph.height; ++row)
            std::copy_n(r.alpha.begin() + row * r.glyph.width, r.glyph.width,
                        atlas.alpha.begin() + (r.glyph.y + row) * atlas.imageWidth + r.glyph.x);
        atlas.AddGlyph(r.glyph);
    }

    // Tries all 95 by 95 ordered pairs, as the kerning of a before b can differ from b before a.
    // Only pairs that differ from zero are stored.
    for (std::uint32_t a = 0x20; a < 0x7F; ++a)
        for (std::uint32_t b = 0x20; b < 0x7F; ++b)
            if (const int k = TTF_GetFontKerningSizeGlyphs32(font, a, b); k != 0) atlas.AddKerning(a, b, k);
    TTF_CloseFont(font);
    return atlas;
}

} // namespace engine::sdl
