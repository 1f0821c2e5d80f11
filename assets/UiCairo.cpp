/*
 * Owns one cairo image surface with its context and turns the finished drawing into an engine
 * texture. The context is scaled once at construction, so callers give positions and line widths
 * in reference units. The shape methods add to the current path, LitFill and Stroke paint it and
 * keep it, and Shadow fills and thereby clears it, so a shadow has to come before the shape it
 * belongs to.
 */
#include "assets/UiCairo.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

// Sizes are rounded up so a partial pixel at the edge is kept: 33 units at scale 1.5 make 50
// pixels.
UiCairo::UiCairo(double w, double h, double scale)
    : width(static_cast<int>(std::ceil(w * scale))), height(static_cast<int>(std::ceil(h * scale))) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

UiCairo::~UiCairo() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

engine::TextureId UiCairo::ToTexture() const {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t v;
            std::memcpy(&v, row + x * 4, 4);
            const std::uint32_t a = v >> 24;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Undoes cairo's premultiplied alpha with rounding: 100 at alpha 128 becomes (25500 +
            // 64) / 128 = 199. Zero alpha gives 0 instead of a division by zero.
            const auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out[0] = un((v >> 16) & 255);
            out[1] = un((v >> 8) & 255);
            out[2] = un(v & 255);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return engine::Texture::Create(std::move(rgba), width, height);
}

namespace {
void ReleaseFontCaches() {
    // Cairo goes first because its cached fonts still refer to fontconfig data. No cairo object
    // may be alive at this point.
    cairo_debug_reset_static_data();
    FcFini();
}
} // namespace

void UiCairo::Font(bool bold, double size) const {
    static const bool registered = std::atexit(ReleaseFontCaches) == 0;
    (void)registered;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void UiCairo::SetColor(Rgb c, double alpha) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void UiCairo::RoundedRect(double x, double y, double w, double h, double r) const {
    RoundedRect(x, y, w, h, r, true, true, true, true);
}

void UiCairo::RoundedRect(double x, double y, double w, double h, double r, bool tl, bool tr, bool br, bool bl) const {
    const double pi = std::numbers::pi;
    // Without a new sub-path the first arc would be joined by a line to whatever point came
    // before. A square first corner still works, as a line without a current point only moves
    // there.
    cairo_new_sub_path(cr);
    if (tr)
        cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    else
        cairo_line_to(cr, x + w, y);
    if (br)
        cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    else
        cairo_line_to(cr, x + w, y + h);
    if (bl)
        cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    else
        cairo_line_to(cr, x, y + h);
    if (tl)
        cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    else
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void UiCairo::Circle(double cx, double cy, double r) const {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void UiCairo::LitFill(Rgb c, double x, double y, double w, double h, double alpha) const {
    // Light from the upper left, as on the map: top-left a little brighter, bottom-right in shade.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.35, y + h);
    const Rgb top = c.Mix(Rgb{1, 1, 1}, 0.18f);
    const Rgb bottom = c.Shade(0.82f);
    cairo_pattern_add_color_stop_rgba(g, 0.0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1.0, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void UiCairo::Stroke(Rgb c, double lineWidth, double alpha) const {
    SetColor(c, alpha);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke_preserve(cr);
}

void UiCairo::Shadow(double x, double y, double w, double h, double r, double alpha) const {
    // A few widening rounded boxes of falling alpha make a soft edge.
    for (int i = 6; i >= 1; --i) {
        // Each layer grows evenly around the offset box, and the radius by half as much, so a
        // circle stays a circle: 56 wide with radius 28 becomes 65 with 32.5. The widest layer
        // reaches 8.5 units past the right side and 10.5 below, which the canvas must leave free.
        const double grow = i * 1.5;
        RoundedRect(x + 4 - grow * 0.5, y + 6 - grow * 0.5, w + grow, h + grow, r + grow * 0.5);
        SetColor(Rgb{0.05f, 0.08f, 0.12f}, alpha / 6.0);
        cairo_fill(cr);
    }
}
