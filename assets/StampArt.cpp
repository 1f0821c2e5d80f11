/*
 * Paints a round seal with a check mark as a white mask. The shapes are stroked in white on a
 * transparent cairo surface, in 100 unit coordinates scaled to the requested size, and then only
 * their coverage is copied into the picture's alpha.
 */
#include "assets/StampArt.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace StampArt {

ArtImage Draw(int size) {
    constexpr double Pi = std::numbers::pi;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Outer ring, broken in four places as a rubber stamp prints.
    cairo_set_line_width(cr, 7);
    for (int i = 0; i < 4; ++i) {
        // Each arc spans a quarter turn less 0.3 radians. At radius 44 that gap is about 13 units,
        // of which the round ends take 7, so about 6 stay visible.
        const double a = i * Pi / 2 + 0.18;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 50, 44, a, a + Pi / 2 - 0.3);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 35, 0, 2 * Pi);
    cairo_stroke(cr);
    // The check mark.
    cairo_set_line_width(cr, 11);
    // Only the check mark has a corner to round. Its thick stroke stays clear of the inner ring.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 31, 52);
    cairo_line_to(cr, 45, 66);
    cairo_line_to(cr, 71, 36);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    ArtImage image;
    image.name = "stamp";
    image.width = image.height = size;
    image.pivotX = image.pivotY = size * 0.5f;
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // White everywhere; the coverage is the alpha.
            const std::uint8_t a = data[y * stride + x * 4 + 3];
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // Transparent pixels are white as well, so smooth scaling mixes no dark fringe into
            // the edges.
            out[0] = out[1] = out[2] = 255;
            out[3] = a;
        }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace StampArt
