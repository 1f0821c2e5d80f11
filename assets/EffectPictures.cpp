/*
 * Paints four named pictures with cairo vector calls. Draw picks a painter by name; the painter
 * hands a lambda to Paint, which owns the surface and context, runs the lambda once and copies the
 * pixels into an ArtImage. The lambdas work in pixels from the top left with y pointing down. The
 * hand, badge and sparkle use literal positions fitted to the sizes in the header, so a changed
 * size there must be matched by new numbers here, while the smoke scales with its size. Nothing is
 * kept between calls.
 */
#include "assets/EffectPictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace EffectPictures {

namespace {
constexpr double Pi = 3.14159265358979323846;

// Draws with cairo into a fresh picture and hands it over as straight RGBA.
ArtImage Paint(const std::string& name, int width, int height, const std::function<void(cairo_t*)>& paint) {
    // A new image surface starts fully transparent, so whatever the lambda leaves unpainted ends
    // up with alpha 0.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    // cairo may still hold back drawing; without the flush the bytes read below could lack it.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows of the surface may be padded, so they are stepped by stride, while the output rows are
    // packed at width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            // ARGB32 is a native-endian 32-bit word, so reading it whole lets the shifts below
            // find each channel on either byte order.
            std::memcpy(&pixel, data + y * stride + x * 4, 4);
            const std::uint32_t a = pixel >> 24;
            std::uint8_t* out =
                &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                      4];
            // cairo stores colours multiplied by alpha. This divides it out, rounding to nearest:
            // c = 64 at a = 128 gives (16320 + 64) / 128 = 128. A clear pixel yields 0 instead of
            // dividing by zero.
            auto unpremultiply = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = unpremultiply((pixel >> 16) & 0xff);
            out[1] = unpremultiply((pixel >> 8) & 0xff);
            out[2] = unpremultiply(pixel & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    // The data pointer belongs to the surface, so this must come after the copying loop.
    cairo_surface_destroy(surface);
    ArtImage image;
    image.name = name;
    image.width = width;
    image.height = height;
    image.rgba = std::move(rgba);
    image.pivotX = static_cast<float>(width) * 0.5f;
    image.pivotY = static_cast<float>(height) * 0.5f;
    return image;
}

// Adds a closed outline to the current path, so several calls can be filled together. The new
// sub-path prevents a line from the previous shape. Keep r within half the shorter side: the
// finger's 15 on a width of 30 makes a fully round tip.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}
ArtImage SmokePuff() {
    return Paint("effect/smoke", SmokePuffSize, SmokePuffSize, [](cairo_t* cr) {
        const double c = SmokePuffSize / 2.0;
        // Three overlapping soft blobs make a cloud rather than a disc.
        const double blobs[3][3] = {{c, c, c * 0.95}, {c * 0.78, c * 1.08, c * 0.6}, {c * 1.25, c * 0.9, c * 0.55}};
        for (const auto& b : blobs) {
            // Each blob fades to zero alpha exactly at its radius, so the filled circle shows no
            // edge.
            cairo_pattern_t* glow = cairo_pattern_create_radial(b[0], b[1], 0, b[0], b[1], b[2]);
            cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 0.55);
            cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 1, 1, 0.3);
            cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
            cairo_set_source(cr, glow);
            cairo_arc(cr, b[0], b[1], b[2], 0, 2 * Pi);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
        }
    });
}

ArtImage PointingHand() {
    return Paint("effect/hand", HandWidth, HandHeight, [](cairo_t* cr) {
        auto handPath = [cr] {
            // Index finger from the tip at the top centre, then the fist below it.
            RoundedRect(cr, 46, 4, 30, 86, 15);
            RoundedRect(cr, 22, 66, 80, 74, 22);
            // Thumb along the left side.
            RoundedRect(cr, 8, 78, 30, 46, 14);
            // Cuff.
            RoundedRect(cr, 30, 132, 64, 24, 8);
        };
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Shadow to the lower right.
        cairo_save(cr);
        // The offset applies to the shadow only; the restore below undoes it. The fill uses up the
        // path, hence the second handPath call.
        cairo_translate(cr, 5, 5);
        handPath();
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
        handPath();
        cairo_pattern_t* skin = cairo_pattern_create_linear(0, 0, HandWidth, 0);
        cairo_pattern_add_color_stop_rgb(skin, 0.0, 1.0, 0.9, 0.78);
        cairo_pattern_add_color_stop_rgb(skin, 1.0, 0.93, 0.74, 0.6);
        cairo_set_source(cr, skin);
        // Keeps the path for the outline stroke that follows.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(skin);
        cairo_set_source_rgb(cr, 0.36, 0.22, 0.16);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Knuckle lines of the curled fingers.
        cairo_set_line_width(cr, 3);
        for (double x : {58.0, 78.0}) {
            cairo_move_to(cr, x, 96);
            cairo_line_to(cr, x, 116);
        }
        cairo_stroke(cr);
        // The cuff in white over the skin.
        RoundedRect(cr, 30, 132, 64, 24, 8);
        cairo_set_source_rgb(cr, 0.97, 0.97, 0.99);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.36, 0.22, 0.16);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
}

ArtImage Badge() {
    return Paint("effect/badge", BadgeSize, BadgeSize, [](cairo_t* cr) {
        // The box runs from 3 to 61 and the 4-wide stroke adds 2 outside it, so the outline stays
        // within 1 to 63 of the 64 pixels.
        RoundedRect(cr, 3, 3, 58, 58, 24);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.15, 0.15, 0.2, 0.55);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // A highlight on the upper half, where the light comes from.
        RoundedRect(cr, 9, 8, 46, 20, 10);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    });
}

ArtImage Sparkle() {
    return Paint("effect/sparkle", SparkleSize, SparkleSize, [](cairo_t* cr) {
        const double c = 48;
        cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, 46);
        cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.85, 0.3, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, c, c, 46, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        // Four points, thin between them.
        cairo_move_to(cr, c, 2);
        // Corners alternate between radius 46 and 10 every 45 degrees, starting after the top
        // point set by the move above: i = 1 gives about (55, 41), i = 2 the right tip at (94,
        // 48).
        for (int i = 1; i < 8; ++i) {
            const double angle = -Pi / 2 + i * Pi / 4;
            const double r = i % 2 == 0 ? 46 : 10;
            cairo_line_to(cr, c + r * std::cos(angle), c + r * std::sin(angle));
        }
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1.0, 0.96, 0.7, 0.95);
        cairo_fill(cr);
    });
}

} // namespace

// Leaves image untouched when the name is unknown. The names here must match the list in Names().
bool Draw(const std::string& name, ArtImage& image) {
    if (name == "effect/smoke")
        image = SmokePuff();
    else if (name == "effect/hand")
        image = PointingHand();
    else if (name == "effect/badge")
        image = Badge();
    else if (name == "effect/sparkle")
        image = Sparkle();
    else
        return false;
    return true;
}

} // namespace EffectPictures
