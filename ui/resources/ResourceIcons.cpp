/*
 * Draws resource icons with cairo and hands them out as cached textures. Texture looks the name up
 * in its cache and calls Draw on a miss; Draw paints the common disc, runs the drawer registered
 * for the name or paints a plain grey circle, then converts the pixels and creates the texture.
 * The drawers share small helpers that work on cairo's current path: some just build a path,
 * others paint and consume it, so the order of calls matters. Coordinates are pixels on a 96 by 96
 * canvas with y growing downwards.
 */
#include "ui/resources/ResourceIcons.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace ResourceIcons {

namespace {
constexpr double Pi = 3.14159265358979323846;

// Colour channels as fractions from 0 to 1, the range cairo takes.
struct Rgb {
    double r, g, b;
};
// Splits a 0xRRGGBB value: 0x3f7fc0 gives 63/255, 127/255 and 192/255, about 0.25, 0.50 and 0.75.
constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

// Sets the paint but fills nothing; the caller still has to call cairo_fill.
void Fill(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// A top-lit vertical gradient from a lighter to a darker shade of the colour.
void Shade(cairo_t* cr, Rgb c, double top, double bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    // The light end is a quarter brighter plus 0.08, which lifts even black a little. A channel of
    // 0.9 would come to 1.205 and is held at 1.
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.25 + 0.08), std::min(1.0, c.g * 1.25 + 0.08),
                                     std::min(1.0, c.b * 1.25 + 0.08));
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.72, c.g * 0.72, c.b * 0.72);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be dropped at once.
    cairo_pattern_destroy(p);
}

// Strokes the current path in a darker tone of the colour. cairo_stroke clears the path, so this
// has to be the last use of it.
void Outline(cairo_t* cr, Rgb c, double width = 3.0) {
    cairo_set_source_rgba(cr, c.r * 0.45, c.g * 0.45, c.b * 0.45, 0.9);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds a closed path and paints nothing. The new sub-path stops cairo from drawing a line from an
// earlier point to the first arc, and cairo joins the four corner arcs with straight edges by
// itself. The radius should be at most half the shorter side, or the corners overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

// Paints the current path as a shaded body with an outline. The fill preserves the path because
// Outline still needs it; afterwards the path is gone. The values top and bottom are the y range
// of the gradient, normally the extent of the shape.
void Shape(cairo_t* cr, Rgb c, double top, double bottom) {
    Shade(cr, c, top, bottom);
    cairo_fill_preserve(cr);
    Outline(cr, c);
}

// A metal bar seen from the front, its top face lighter.
void Ingot(cairo_t* cr, Rgb c) {
    cairo_move_to(cr, 20, 70);
    cairo_line_to(cr, 76, 70);
    cairo_line_to(cr, 66, 40);
    cairo_line_to(cr, 30, 40);
    cairo_close_path(cr);
    Shape(cr, c, 40, 70);
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 66, 40);
    cairo_line_to(cr, 60, 30);
    cairo_line_to(cr, 36, 30);
    cairo_close_path(cr);
    // The upper face starts from a colour already 1.2 times brighter, so it stands out from the
    // front even though both are shaded the same way.
    Shade(cr, {std::min(1.0, c.r * 1.2), std::min(1.0, c.g * 1.2), std::min(1.0, c.b * 1.2)}, 30, 40);
    cairo_fill_preserve(cr);
    Outline(cr, c, 2.5);
}

// Paints an uneven six-cornered stone that stays within r of the centre on both axes, which is why
// the gradient runs from cy - r to cy + r.
void Lump(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_move_to(cr, cx - r, cy + r * 0.4);
    cairo_line_to(cr, cx - r * 0.6, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.3, cy - r);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.7, cy + r * 0.8);
    cairo_line_to(cr, cx - r * 0.4, cy + r);
    cairo_close_path(cr);
    Shape(cr, c, cy - r, cy + r);
}

// Builds the path alone, for the caller to paint. The tip lies 1.7 r above cy and the round end
// reaches 1.2 r below it; the arc runs from the right side through the bottom to the left, meeting
// both curves at cy + 0.2 r.
void Drop(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r * 1.7);
    cairo_curve_to(cr, cx + r * 0.4, cy - r, cx + r, cy - r * 0.3, cx + r, cy + r * 0.2);
    cairo_arc(cr, cx, cy + r * 0.2, r, 0, Pi);
    cairo_curve_to(cr, cx - r, cy - r * 0.3, cx - r * 0.4, cy - r, cx, cy - r * 1.7);
    cairo_close_path(cr);
}

using Drawer = std::function<void(cairo_t*)>;

// Maps sprite names to drawers. The table is built on the first call and kept, so the reference
// stays valid. Adding an entry here is enough for Knows and Texture to pick it up. A drawer must
// leave its shape painted, and should stay within the disc, which is centred on (48, 47) with
// radius 44.
const std::map<std::string, Drawer>& Drawers() {
    static const std::map<std::string, Drawer> drawers = {
        {"workers",
         [](cairo_t* cr) {
             const Rgb c = Hex(0x3f7fc0);
             cairo_arc(cr, 48, 32, 14, 0, 2 * Pi);
             Shape(cr, c, 18, 46);
             cairo_move_to(cr, 22, 78);
             cairo_curve_to(cr, 22, 56, 34, 50, 48, 50);
             cairo_curve_to(cr, 62, 50, 74, 56, 74, 78);
             cairo_close_path(cr);
             Shape(cr, c, 50, 78);
         }},
        {"food",
         [](cairo_t* cr) {
             const Rgb red = Hex(0xd2473a);
             cairo_move_to(cr, 48, 34);
             cairo_curve_to(cr, 30, 22, 16, 38, 20, 54);
             cairo_curve_to(cr, 24, 72, 38, 82, 48, 76);
             cairo_curve_to(cr, 58, 82, 72, 72, 76, 54);
             cairo_curve_to(cr, 80, 38, 66, 22, 48, 34);
             cairo_close_path(cr);
             Shape(cr, red, 26, 80);
             cairo_move_to(cr, 48, 34);
             cairo_curve_to(cr, 52, 22, 60, 16, 70, 16);
             cairo_curve_to(cr, 66, 26, 58, 30, 48, 34);
             Shape(cr, Hex(0x5f9a42), 16, 34);
         }},
        {"lumber",
         [](cairo_t* cr) {
             const Rgb bark = Hex(0x8a5a34);
             for (int i = 0; i < 2; ++i) {
                 const double y = 36 + i * 22;
                 RoundedRect(cr, 14, y, 58, 20, 10);
                 Shape(cr, bark, y, y + 20);
                 // The cut end is centred on the log's right edge, x = 14 + 58 = 72, and is
                 // painted after the bark so that it covers the rounded end.
                 cairo_arc(cr, 72, y + 10, 10, 0, 2 * Pi);
                 Shape(cr, Hex(0xe0b27a), y, y + 20);
                 cairo_arc(cr, 72, y + 10, 4, 0, 2 * Pi);
                 Outline(cr, bark, 2);
             }
         }},
        {"planks",
         [](cairo_t* cr) {
             const Rgb wood = Hex(0xd39a5b);
             for (int i = 0; i < 3; ++i) {
                 const double y = 28 + i * 16;
                 // The middle plank is shifted 6 pixels to the right, so the stack looks uneven.
                 cairo_rectangle(cr, 16 + (i % 2) * 6, y, 58, 13);
                 Shape(cr, wood, y, y + 13);
             }
         }},
        {"stone",
         [](cairo_t* cr) {
             // Later lumps cover earlier ones, so the order decides which one lies in front.
             Lump(cr, 40, 56, 22, Hex(0x9a9b9c));
             Lump(cr, 62, 62, 16, Hex(0x85878a));
         }},
        {"coal",
         [](cairo_t* cr) {
             Lump(cr, 38, 58, 19, Hex(0x3a3d42));
             Lump(cr, 60, 52, 16, Hex(0x2e3034));
             Lump(cr, 54, 70, 12, Hex(0x45484e));
         }},
        {"iron", [](cairo_t* cr) { Ingot(cr, Hex(0x7a7f88)); }},
        {"steel", [](cairo_t* cr) { Ingot(cr, Hex(0xb8c2cc)); }},
        {"copper", [](cairo_t* cr) { Ingot(cr, Hex(0xc8743e)); }},
        {"gold", [](cairo_t* cr) { Ingot(cr, Hex(0xe8b923)); }},
        {"cement",
         [](cairo_t* cr) {
             const Rgb sack = Hex(0xd8c9a3);
             cairo_move_to(cr, 26, 26);
             cairo_curve_to(cr, 40, 32, 56, 32, 70, 26);
             cairo_curve_to(cr, 76, 44, 76, 62, 72, 78);
             cairo_curve_to(cr, 56, 82, 40, 82, 24, 78);
             cairo_curve_to(cr, 20, 62, 20, 44, 26, 26);
             cairo_close_path(cr);
             Shape(cr, sack, 26, 80);
             cairo_rectangle(cr, 34, 48, 28, 12);
             Fill(cr, Hex(0x8e8f90));
             cairo_fill(cr);
         }},
        {"concrete",
         [](cairo_t* cr) {
             const Rgb grey = Hex(0xa7a9ab);
             RoundedRect(cr, 18, 34, 60, 40, 4);
             Shape(cr, grey, 34, 74);
             for (int i = 0; i < 5; ++i) {
                 // The remainders scatter the specks without random numbers, so the icon is the
                 // same every time: the centres are (28, 48), (41, 55), (48, 62), (61, 48) and
                 // (68, 55).
                 cairo_arc(cr, 28 + i * 10 + (i % 2) * 3, 48 + (i % 3) * 7, 2.5, 0, 2 * Pi);
                 Fill(cr, Hex(0x6f7174));
                 cairo_fill(cr);
             }
         }},
        {"oil",
         [](cairo_t* cr) {
             Drop(cr, 48, 56, 20);
             Shape(cr, Hex(0x2b2d3a), 22, 78);
             // A translucent white spot on the left of the drop serves as its highlight.
             cairo_arc(cr, 41, 58, 5, 0, 2 * Pi);
             Fill(cr, {1, 1, 1}, 0.35);
             cairo_fill(cr);
         }},
        {"plastic",
         [](cairo_t* cr) {
             const Rgb colours[3] = {Hex(0x3fb4d8), Hex(0xe86aa0), Hex(0x8fd14f)};
             const double xs[3] = {34, 60, 47};
             const double ys[3] = {58, 58, 36};
             // The upper ball comes last and overlaps the two below it.
             for (int i = 0; i < 3; ++i) {
                 cairo_arc(cr, xs[i], ys[i], 15, 0, 2 * Pi);
                 Shape(cr, colours[i], ys[i] - 15, ys[i] + 15);
             }
         }},
        {"microchip",
         [](cairo_t* cr) {
             const Rgb pin = Hex(0xc9ccd0);
             // All sixteen pins are collected in one path and filled together. They end where the
             // body begins, at 26 and 70, and the body painted afterwards puts its outline over
             // the joints.
             for (int i = 0; i < 4; ++i) {
                 for (int side = 0; side < 2; ++side) {
                     cairo_rectangle(cr, 30 + i * 10, side ? 70 : 18, 5, 8);
                     cairo_rectangle(cr, side ? 70 : 18, 30 + i * 10, 8, 5);
                 }
             }
             Fill(cr, pin);
             cairo_fill(cr);
             RoundedRect(cr, 26, 26, 44, 44, 5);
             Shape(cr, Hex(0x2f7d4f), 26, 70);
             cairo_rectangle(cr, 38, 38, 20, 20);
             Shape(cr, Hex(0x222428), 38, 58);
         }},
        {"fuel",
         [](cairo_t* cr) {
             const Rgb red = Hex(0xc83c30);
             cairo_move_to(cr, 24, 80);
             cairo_line_to(cr, 24, 34);
             cairo_line_to(cr, 40, 22);
             cairo_line_to(cr, 72, 22);
             cairo_line_to(cr, 72, 80);
             cairo_close_path(cr);
             Shape(cr, red, 22, 80);
             cairo_rectangle(cr, 30, 14, 14, 10);
             Shape(cr, Hex(0xe8b923), 14, 24);
             cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
             cairo_set_line_width(cr, 5);
             cairo_move_to(cr, 36, 44);
             cairo_line_to(cr, 60, 68);
             // A second move_to begins a separate line, so one stroke paints both arms of the
             // cross without joining them.
             cairo_move_to(cr, 60, 44);
             cairo_line_to(cr, 36, 68);
             cairo_stroke(cr);
         }},
    };
    return drawers;
}

// Paints one icon and turns it into a texture, without looking at the cache. The order is shadow,
// disc, shape, since each layer covers the one before.
engine::TextureId Draw(const std::string& sprite) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size, Size);
    cairo_t* cr = cairo_create(surface);
    // The token: a light disc with a soft rim, the shape on it.
    cairo_arc(cr, 48, 50, 44, 0, 2 * Pi);
    // The shadow disc sits 3 pixels lower than the token, so just its lower rim remains visible
    // once the token is painted.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
    cairo_arc(cr, 48, 47, 44, 0, 2 * Pi);
    // The inner circle of the gradient is off centre at (36, 32), which puts the brightest spot at
    // the upper left.
    cairo_pattern_t* disc = cairo_pattern_create_radial(36, 32, 6, 48, 47, 46);
    cairo_pattern_add_color_stop_rgb(disc, 0, 0.99, 0.97, 0.92);
    cairo_pattern_add_color_stop_rgb(disc, 1, 0.86, 0.82, 0.74);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    const auto found = Drawers().find(sprite);
    if (found != Drawers().end()) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        found->second(cr);
    } else {
        cairo_arc(cr, 48, 47, 16, 0, 2 * Pi);
        Shape(cr, Hex(0x8e8f90), 31, 63);
    }
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // reached the memory.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied BGRA words; textures take straight RGBA.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size) * Size * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are addressed by the stride cairo reports, as it need not equal the width times 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            std::uint32_t word;
            // Reading a whole native word keeps the shifts below right for either byte order, with
            // alpha in the top eight bits; memcpy avoids an unaligned or aliased access.
            std::memcpy(&word, data + y * stride + x * 4, 4);
            const std::uint8_t a = static_cast<std::uint8_t>(word >> 24);
            // Undoes the premultiplication: a stored 64 at alpha 128 becomes 64 * 255 / 128 = 127.
            // Zero alpha has no colour to recover and would divide by zero, so it gives 0.
            auto channel = [a](std::uint32_t v) {
                return a == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, v * 255 / a));
            };
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
            out[0] = channel((word >> 16) & 255);
            out[1] = channel((word >> 8) & 255);
            out[2] = channel(word & 255);
            out[3] = a;
        }
    // The pixel data belongs to the surface, so it may be destroyed only after the copy is
    // finished.
    cairo_surface_destroy(surface);
    return engine::Texture::Create(std::move(rgba), Size, Size);
}
} // namespace

// Checks the table alone; no icon is drawn and the cache is not touched.
bool Knows(const std::string& sprite) { return Drawers().count(sprite) != 0; }

engine::TextureId Texture(const std::string& sprite) {
    static std::map<std::string, engine::TextureId> made;
    auto it = made.find(sprite);
    // A cached id counts only while its texture still exists; otherwise the icon is drawn again
    // and the new id replaces the old one.
    if (it != made.end() && engine::Texture::Exists(it->second)) return it->second;
    const engine::TextureId id = Draw(sprite);
    made[sprite] = id;
    return id;
}

} // namespace ResourceIcons
