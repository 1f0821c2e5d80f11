// Cairo drawing of textured quads, rectangles and text into an offscreen buffer.
#include "assets/CairoRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "engine/Texture.h"

// The context cr draws into target until BeginLayer points it at the layer; the drawing methods
// use whatever cr currently is.
CairoRenderer::CairoRenderer(int width_, int height_) : width(width_), height(height_) {
    target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(target);
}

// Frees each texture's surface together with its smaller copies, then the contexts, the layer and
// the target.
CairoRenderer::~CairoRenderer() {
    for (auto& [id, cached] : textures) {
        if (cached.surface) cairo_surface_destroy(cached.surface);
        for (cairo_surface_t* half : cached.halves) cairo_surface_destroy(half);
        cached.halves.clear();
        for (cairo_surface_t* half : cached.halves) cairo_surface_destroy(half);
    }
    // With a layer still open, cr is the layer's context and outer the target's, so both have to
    // be destroyed.
    if (outer) {
        cairo_destroy(cr);
        cr = outer;
    }
    if (layer) cairo_surface_destroy(layer);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

// Returns the cairo copy of a texture, converting it on first use and again when its revision
// changes. The surface stays owned by the cache, so callers must not destroy it. Null means the
// texture doesn't exist or has no pixels to convert.
cairo_surface_t* CairoRenderer::SurfaceOf(engine::TextureId texture) {
    if (!engine::Texture::Exists(texture)) return nullptr;
    const std::uint32_t revision = engine::Texture::Revision(texture);
    Cached& cached = textures[texture];
    if (cached.surface && cached.revision == revision) return cached.surface;
    if (cached.surface) cairo_surface_destroy(cached.surface);
    const int w = engine::Texture::Width(texture), h = engine::Texture::Height(texture);
    const std::vector<std::uint8_t>* pixels = engine::Texture::Pixels(texture);
    if (pixels == nullptr) {
        // The old surface is already destroyed; clearing the pointer keeps the destructor from
        // destroying it again.
        cached.surface = nullptr;
        return nullptr;
    }
    cached.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cached.revision = revision;
    unsigned char* data = cairo_image_surface_get_data(cached.surface);
    const int stride = cairo_image_surface_get_stride(cached.surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &(*pixels)[(static_cast<std::size_t>(y) * w + x) * 4];
            const std::uint32_t a = p[3];
            // Cairo wants premultiplied colour in one native 32-bit value, while the texture holds
            // straight RGBA bytes. Adding 127 rounds to nearest: red 200 at alpha 128 gives (25600
            // + 127) / 255 = 100. A channel never exceeds its alpha this way.
            const std::uint32_t value =
                (a << 24) | ((p[0] * a + 127) / 255 << 16) | ((p[1] * a + 127) / 255 << 8) | ((p[2] * a + 127) / 255);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &value, 4);
        }
    // The bytes were written behind cairo's back, so it must be told before it draws from them.
    cairo_surface_mark_dirty(cached.surface);
    engine::Texture::ReleasePixels(texture); // the surface is the copy drawn from now on
    return cached.surface;
}

// Resets the draw count, clip and picture for a new frame. A layer left open is ended first, so
// the clear reaches the target and not the layer.
void CairoRenderer::BeginFrame(engine::Color clear) {
    drawCalls = 0;
    if (outer) EndLayer();
    clearColor = clear;
    cairo_reset_clip(cr);
    // SOURCE replaces the old pixels even where the clear colour is translucent; OVER would blend
    // with the last frame.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, clear.r / 255.0, clear.g / 255.0, clear.b / 255.0, clear.a / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

namespace {
// A premultiplied ARGB surface of half the size (rounded up), each pixel the mean of up to four.
cairo_surface_t* Halve(cairo_surface_t* from) {
    const int w = cairo_image_surface_get_width(from), h = cairo_image_surface_get_height(from);
    const int hw = (w + 1) / 2, hh = (h + 1) / 2;
    cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, hw, hh);
    cairo_surface_flush(from);
    const unsigned char* in = cairo_image_surface_get_data(from);
    unsigned char* out = cairo_image_surface_get_data(half);
    const int inStride = cairo_image_surface_get_stride(from), outStride = cairo_image_surface_get_stride(half);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    // With an odd size the last column or row has no partner: width 5 gives 3
                    // columns, the last averaging only source column 4. At least one pixel always
                    // counts, so n is never 0.
                    if (sx >= w || sy >= h) continue;
                    const unsigned char* p = in + static_cast<std::ptrdiff_t>(sy) * inStride + sx * 4;
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++n;
                }
            unsigned char* q = out + static_cast<std::ptrdiff_t>(y) * outStride + x * 4;
            // Adding n / 2 rounds the mean. Averaging premultiplied values keeps transparent
            // pixels from tinting the edges.
            for (int c = 0; c < 4; ++c) q[c] = static_cast<unsigned char>((sum[c] + n / 2) / n);
        }
    cairo_surface_mark_dirty(half);
    return half;
}
} // namespace

// Picks the smallest copy that needn't be enlarged, halving while the remaining scale is at most
// one half. Scale 0.2 becomes 0.4, then 0.8, and stops at level 2, a quarter of the size. Level 0
// is the full surface. A side of one pixel also ends the loop, even for a scale of 0.
cairo_surface_t* CairoRenderer::ScaledFor(Cached& cached, double scale, int& level) {
    level = 0;
    cairo_surface_t* surface = cached.surface;
    while (scale * 2.0 <= 1.0 && cairo_image_surface_get_width(surface) > 1 &&
           cairo_image_surface_get_height(surface) > 1) {
        // halves[i] holds level i + 1, so a missing copy is always the next one to append, made
        // from the level before it.
        if (static_cast<int>(cached.halves.size()) == level) cached.halves.push_back(Halve(surface));
        surface = cached.halves[static_cast<std::size_t>(level)];
        ++level;
        scale *= 2.0;
    }
    return surface;
}

void CairoRenderer::DrawTexture(engine::TextureId texture, const engine::Rect& source, const engine::Rect& destination,
                                float angle, engine::Color tint, bool flipX) {
    cairo_surface_t* surface = SurfaceOf(texture);
    // An empty source would divide by zero in the shrink below.
    if (surface == nullptr || source.width <= 0 || source.height <= 0) return;
    ++drawCalls;
    // A whole picture drawn far smaller than its pixels (the map zoomed out) comes from a smaller copy.
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    engine::Rect from = source;
    // The larger of the two ratios counts, so the less shrunk side keeps enough pixels: 100 by 100
    // drawn at 50 by 20 gives 0.5.
    const double shrink = std::max(destination.width / source.width, destination.height / source.height);
    // Bilinear filtering is smooth down to half size; below that, area averaging (or a smaller copy).
    bool scaled = shrink >= 0.5;
    // Only a whole picture may be swapped for a copy, because a partial source rectangle is given
    // in full-size pixels.
    if (source.x == 0 && source.y == 0 && source.width == static_cast<float>(w) &&
        source.height == static_cast<float>(h)) {
        int level = 0;
        surface = ScaledFor(textures[texture], shrink, level);
        if (level > 0) {
            scaled = true;
            from = {0, 0, static_cast<float>(cairo_image_surface_get_width(surface)),
                    static_cast<float>(cairo_image_surface_get_height(surface))};
        }
    }
    cairo_save(cr);
    // The origin moves to the destination's centre, so rotation (in degrees) and the mirroring by
    // a negative scale both turn about the middle and the picture stays in place.
    cairo_translate(cr, destination.x + destination.width * 0.5, destination.y + destination.height * 0.5);
    if (angle != 0.0f) cairo_rotate(cr, angle * std::numbers::pi / 180.0);
    cairo_scale(cr, destination.width / from.width * (flipX ? -1.0 : 1.0), destination.height / from.height);
    // Puts the centre of the source rectangle on the origin: x 32 with width 16 shifts the surface
    // by -40.
    cairo_set_source_surface(cr, surface, -from.x - from.width * 0.5, -from.y - from.height * 0.5);
    // A smaller copy is already averaged: bilinear filtering of it is smooth too.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothDownscale && !scaled ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, -from.width * 0.5, -from.height * 0.5, from.width, from.height);
    // Painting would otherwise show the whole surface, not just the source rectangle. This clip
    // narrows the one from SetClip, and the restore brings that back.
    cairo_clip(cr);
    // Tints other than white only fade the picture: the map draws its tiles untinted.
    cairo_paint_with_alpha(cr, tint.a / 255.0);
    cairo_restore(cr);
}

void CairoRenderer::FillRect(const engine::Rect& destination, engine::Color color) {
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_rectangle(cr, destination.x, destination.y, destination.width, destination.height);
    cairo_fill(cr);
}

// The anchor is the top of the line, at its left end, middle or right end by alignment. With an
// advance of 40 and anchor x 100, centred text starts at 80 and right-aligned text at 60.
void CairoRenderer::DrawText(std::string_view text, Vec2 anchor, float pixelSize, engine::Color color,
                             engine::TextAlign align, bool bold) {
    const std::string line(text);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pixelSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    double x = anchor.x;
    if (align == engine::TextAlign::Center) x -= extents.x_advance * 0.5;
    if (align == engine::TextAlign::Right) x -= extents.x_advance;
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Cairo places text by its baseline, so the font's ascent is added to the top.
    cairo_move_to(cr, x, anchor.y + font.ascent);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_show_text(cr, line.c_str());
    // Showing text leaves a current point behind, which must not leak into the next path.
    cairo_new_path(cr);
}

// Uses the same font settings as DrawText, so the width matches what is drawn. The height is the
// font's line height, whatever the letters, even for empty text.
Vec2 CairoRenderer::MeasureText(std::string_view text, float pixelSize, bool bold) {
    const std::string line(text);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pixelSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    return {static_cast<float>(extents.x_advance), static_cast<float>(font.height)};
}

void CairoRenderer::SetClip(const engine::Rect* clip) {
    // Cairo clips only ever intersect, so the old one must go before a new one can be larger or
    // elsewhere. Null leaves drawing unclipped.
    cairo_reset_clip(cr);
    if (!clip) return;
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
}

// Returns true when the caller has to draw the content, followed by EndLayer, and false when the
// kept layer with the same key has just been painted instead. With layers off, or inside an open
// layer, it returns true and drawing goes straight to the current context.
bool CairoRenderer::BeginLayer(std::uint64_t key) {
    if (!keepLayers || outer) return true;
    if (layer && layerKept && key == layerKey) {
        PaintLayer();
        return false;
    }
    if (!layer) layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Not kept until EndLayer has run, since the content is only now being redrawn.
    layerKept = false;
    layerKey = key;
    outer = cr;
    cr = cairo_create(layer);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, clearColor.r / 255.0, clearColor.g / 255.0, clearColor.b / 255.0, clearColor.a / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return true;
}

// Switches back to the target's context before painting the layer onto it. Without an open layer
// it does nothing, so calling it after BeginLayer returned false is harmless.
void CairoRenderer::EndLayer() {
    if (!outer) return;
    cairo_destroy(cr);
    cr = outer;
    outer = nullptr;
    layerKept = true;
    PaintLayer();
}

void CairoRenderer::PaintLayer() {
    cairo_surface_flush(layer);
    cairo_save(cr);
    // SOURCE copies the layer's pixels as they are, replacing what lies beneath within the current
    // clip.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CairoRenderer::EndFrame() { cairo_surface_flush(target); }

// Gives tightly packed rows of straight RGBA, without the surface's stride padding.
bool CairoRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& outWidth, int& outHeight) {
    cairo_surface_flush(target);
    outWidth = width;
    outHeight = height;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t p;
            std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = p >> 24;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Undoes the premultiplying, with rounding: 100 at alpha 128 gives (25500 + 64) / 128
            // = 199, so a colour stored as 200 can come back slightly off. Alpha 0 has no colour
            // left and gives 0.
            auto un = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
            };
            out[0] = un((p >> 16) & 0xFF);
            out[1] = un((p >> 8) & 0xFF);
            out[2] = un(p & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    return true;
}

bool CairoRenderer::SavePng(const std::filesystem::path& file) {
    cairo_surface_flush(target);
    return cairo_surface_write_to_png(target, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
}
