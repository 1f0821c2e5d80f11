// Cairo drawing of textured quads, rectangles and text into an offscreen buffer.
#include "assets/CairoRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "engine/Texture.h"

CairoRenderer::CairoRenderer(int width_, int height_) : width(width_), height(height_) {
    target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(target);
}

CairoRenderer::~CairoRenderer() {
    for (auto& [id, cached] : textures)
        if (cached.surface) cairo_surface_destroy(cached.surface);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

cairo_surface_t* CairoRenderer::SurfaceOf(engine::TextureId texture) {
    if (!engine::Texture::Exists(texture)) return nullptr;
    const std::uint32_t revision = engine::Texture::Revision(texture);
    Cached& cached = textures[texture];
    if (cached.surface && cached.revision == revision) return cached.surface;
    if (cached.surface) cairo_surface_destroy(cached.surface);
    const int w = engine::Texture::Width(texture), h = engine::Texture::Height(texture);
    const std::vector<std::uint8_t>* pixels = engine::Texture::Pixels(texture);
    if (pixels == nullptr) {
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
            const std::uint32_t value =
                (a << 24) | ((p[0] * a + 127) / 255 << 16) | ((p[1] * a + 127) / 255 << 8) | ((p[2] * a + 127) / 255);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &value, 4);
        }
    cairo_surface_mark_dirty(cached.surface);
    engine::Texture::ReleasePixels(texture); // the surface is the copy drawn from now on
    return cached.surface;
}

void CairoRenderer::BeginFrame(engine::Color clear) {
    drawCalls = 0;
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, clear.r / 255.0, clear.g / 255.0, clear.b / 255.0, clear.a / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void CairoRenderer::DrawTexture(engine::TextureId texture, const engine::Rect& source, const engine::Rect& destination,
                                float angle, engine::Color tint, bool flipX) {
    cairo_surface_t* surface = SurfaceOf(texture);
    if (surface == nullptr || source.width <= 0 || source.height <= 0) return;
    ++drawCalls;
    cairo_save(cr);
    cairo_translate(cr, destination.x + destination.width * 0.5, destination.y + destination.height * 0.5);
    if (angle != 0.0f) cairo_rotate(cr, angle * std::numbers::pi / 180.0);
    cairo_scale(cr, destination.width / source.width * (flipX ? -1.0 : 1.0), destination.height / source.height);
    cairo_set_source_surface(cr, surface, -source.x - source.width * 0.5, -source.y - source.height * 0.5);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothDownscale ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, -source.width * 0.5, -source.height * 0.5, source.width, source.height);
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
    cairo_move_to(cr, x, anchor.y + font.ascent);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_show_text(cr, line.c_str());
    cairo_new_path(cr);
}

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
    cairo_reset_clip(cr);
    if (!clip) return;
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
}

void CairoRenderer::EndFrame() { cairo_surface_flush(target); }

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
