/*
 * Draws small line pictograms with cairo and turns them into straight-alpha RGBA pictures. Draw
 * looks the icon up in the table of glyph functions and passes the match, or a star, to Paint;
 * DrawUnknown passes its own glyph and skips the table. Paint sets up a scaled surface with pen
 * and ink, runs the glyph and copies the pixels out. The glyphs share nothing but the cairo
 * context, so a line width set halfway through one holds for the rest of that glyph, yet cannot
 * reach the next picture, which gets a new context.
 */
#include "assets/ResearchIconArt.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace ResearchIconArt {

namespace {
constexpr double Pi = std::numbers::pi;

// Every pictogram is drawn on a 100 x 100 square in ink, 7 units wide, with round ends.
using Glyph = std::function<void(cairo_t*)>;

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}
void Circle(cairo_t* cr, double x, double y, double r, bool fill = false) {
    // Starts a fresh subpath, since cairo_arc would otherwise draw a line from any current point
    // to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    fill ? cairo_fill(cr) : cairo_stroke(cr);
}
void Box(cairo_t* cr, double x, double y, double w, double h, bool fill = false) {
    cairo_rectangle(cr, x, y, w, h);
    fill ? cairo_fill(cr) : cairo_stroke(cr);
}
// The first point moves the pen and the later ones draw to it; closing the path adds the last
// side, so callers do not repeat the first point.
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, bool fill) {
    bool first = true;
    for (const auto& [x, y] : points) {
        first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
    fill ? cairo_fill(cr) : cairo_stroke(cr);
}

void Magnifier(cairo_t* cr) {
    Circle(cr, 42, 42, 22);
    // The lens is already stroked at the default width, so this thickens the handle alone.
    cairo_set_line_width(cr, 11);
    Line(cr, 58, 58, 80, 80);
}
void Hammer(cairo_t* cr) {
    Line(cr, 30, 80, 62, 40);
    Poly(cr, {{48, 22}, {76, 44}, {84, 34}, {58, 14}}, true);
}
void Pick(cairo_t* cr) {
    Line(cr, 28, 82, 62, 38);
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 50, 16, 76, 20, 86, 40);
    cairo_stroke(cr);
}
void ArrowUp(cairo_t* cr) {
    // The shaft ends at y 30, inside the head that spans 16 to 40, so its round end stays hidden
    // below the tip.
    Line(cr, 50, 84, 50, 30);
    Poly(cr, {{30, 40}, {50, 16}, {70, 40}}, true);
}
void Eye(cairo_t* cr) {
    cairo_move_to(cr, 14, 50);
    cairo_curve_to(cr, 34, 22, 66, 22, 86, 50);
    // Mirrors the upper lid about y 50 (control points at 78 instead of 22) and returns to the
    // left corner, which closes the outline.
    cairo_curve_to(cr, 66, 78, 34, 78, 14, 50);
    cairo_stroke(cr);
    Circle(cr, 50, 50, 11, true);
}
void Sail(cairo_t* cr) {
    Line(cr, 48, 16, 48, 70);
    Poly(cr, {{54, 20}, {80, 64}, {54, 64}}, true);
    cairo_move_to(cr, 18, 74);
    cairo_curve_to(cr, 30, 88, 70, 88, 84, 74);
    cairo_stroke(cr);
}
void Bricks(cairo_t* cr) {
    for (int row = 0; row < 3; ++row) {
        const double y = 24 + row * 20;
        const double shift = row % 2 ? 12 : 0;
        for (int i = 0; i < 3; ++i) Box(cr, 16 + shift + i * 24 - (row % 2 ? 12 : 0), y, 22, 16);
    }
}
void Bowl(cairo_t* cr) {
    cairo_move_to(cr, 16, 48);
    cairo_curve_to(cr, 20, 84, 80, 84, 84, 48);
    cairo_close_path(cr);
    cairo_stroke(cr);
    Line(cr, 60, 20, 44, 52);
}
void Saw(cairo_t* cr) {
    Poly(cr, {{16, 40}, {84, 40}, {84, 58}, {16, 58}}, false);
    // Teeth are 11 units wide and 11 apart, so their bases touch: the first spans x 18 to 29, the
    // last 73 to 84, where the blade ends.
    for (int i = 0; i < 6; ++i) Poly(cr, {{18 + i * 11.0, 58}, {23 + i * 11.0, 70}, {29 + i * 11.0, 58}}, true);
    Box(cr, 70, 26, 14, 14, true);
}
void Gear(cairo_t* cr) {
    Circle(cr, 50, 50, 20);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        // Each tooth starts at radius 22, within the ring's stroke (radius 20 plus half the 7 unit
        // pen is 23.5), so no gap shows between them.
        Line(cr, 50 + 22 * std::cos(a), 50 + 22 * std::sin(a), 50 + 34 * std::cos(a), 50 + 34 * std::sin(a));
    }
    Circle(cr, 50, 50, 6, true);
}
void Flask(cairo_t* cr) {
    Poly(cr, {{40, 16}, {60, 16}, {60, 40}, {82, 82}, {18, 82}, {40, 40}}, false);
    Poly(cr, {{30, 64}, {70, 64}, {78, 78}, {22, 78}}, true);
}
void Flame(cairo_t* cr) {
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 80, 44, 78, 84, 50, 86);
    cairo_curve_to(cr, 22, 84, 20, 50, 40, 34);
    cairo_curve_to(cr, 42, 50, 48, 54, 50, 14);
    cairo_fill(cr);
}
void Furnace(cairo_t* cr) {
    Poly(cr, {{24, 86}, {30, 30}, {70, 30}, {76, 86}}, false);
    Box(cr, 40, 60, 20, 26, true);
    Line(cr, 58, 30, 58, 12);
}
void Ingot(cairo_t* cr) {
    Poly(cr, {{14, 70}, {30, 46}, {70, 46}, {86, 70}}, true);
    Poly(cr, {{30, 40}, {42, 24}, {72, 24}, {82, 40}}, false);
}
void Atom(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // The squashed, turned coordinates apply only while the arc is added to the path.
        // Restoring them before the stroke keeps the path but brings back the round pen; stroking
        // under the 0.38 scale would make the line uneven in width.
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, i * Pi / 3);
        cairo_scale(cr, 1.0, 0.38);
        cairo_arc(cr, 0, 0, 34, 0, 2 * Pi);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    Circle(cr, 50, 50, 7, true);
}
void Chip(cairo_t* cr) {
    Box(cr, 30, 30, 40, 40);
    Box(cr, 42, 42, 16, 16, true);
    for (int i = 0; i < 3; ++i) {
        // Pins sit at 38, 50 and 62 along each side of the body, which spans 30 to 70.
        const double p = 38 + i * 12;
        Line(cr, p, 30, p, 16);
        Line(cr, p, 70, p, 84);
        Line(cr, 30, p, 16, p);
        Line(cr, 70, p, 84, p);
    }
}
void Rocket(cairo_t* cr) {
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 68, 26, 66, 56, 62, 70);
    cairo_line_to(cr, 38, 70);
    cairo_curve_to(cr, 34, 56, 32, 26, 50, 10);
    cairo_fill(cr);
    Poly(cr, {{38, 56}, {24, 76}, {38, 72}}, true);
    Poly(cr, {{62, 56}, {76, 76}, {62, 72}}, true);
    Line(cr, 50, 78, 50, 90);
}
void Drop(cairo_t* cr) {
    cairo_move_to(cr, 50, 12);
    cairo_curve_to(cr, 70, 40, 80, 56, 78, 66);
    cairo_curve_to(cr, 74, 88, 26, 88, 22, 66);
    cairo_curve_to(cr, 20, 56, 30, 40, 50, 12);
    cairo_fill(cr);
}
void Stars(cairo_t* cr, int count) {
    for (int s = 0; s < count; ++s) {
        // One star is centred at x 50, two at 32 and 68. A third would land at 104, off the
        // square.
        const double cx = count == 1 ? 50 : 32 + s * 36;
        cairo_move_to(cr, cx, 24);
        for (int i = 1; i < 10; ++i) {
            const double r = i % 2 ? 9 : 22;
            // Steps of 36 degrees from straight up (y grows downwards), alternating between inner
            // radius 9 and outer radius 22. For i = 2 the angle is -18 degrees, which puts a tip
            // near (cx + 21, 47).
            const double a = -Pi / 2 + i * Pi / 5;
            cairo_line_to(cr, cx + r * std::cos(a), 50 + r * std::sin(a) + 4);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}
void Bread(cairo_t* cr) {
    cairo_move_to(cr, 16, 70);
    cairo_curve_to(cr, 14, 30, 86, 30, 84, 70);
    cairo_close_path(cr);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) Line(cr, 34 + i * 14, 46, 40 + i * 14, 58);
}
// Built on the first call and kept. The keys must equal the icon names given to Draw, and several
// researches may share one glyph.
const std::map<std::string, Glyph>& Glyphs() {
    static const std::map<std::string, Glyph> glyphs = {
        {"research_scouting", Magnifier},
        {"research_carpentry", Hammer},
        {"research_quarrying", Pick},
        {"research_upgrades", ArrowUp},
        {"research_sharpeye", Eye},
        {"research_sailing", Sail},
        {"research_masonry", Bricks},
        {"research_rationing", Bread},
        {"research_joinery", Saw},
        {"research_mixing", Bowl},
        {"research_kilns", Furnace},
        {"research_mining", Pick},
        {"research_metallurgy", Ingot},
        {"research_sharpeye2",
         [](cairo_t* cr) {
             Eye(cr);
             // Set after Eye has drawn at the default width; the two thinner strokes cross at (76,
             // 26) as a plus sign.
             cairo_set_line_width(cr, 5);
             Line(cr, 76, 18, 76, 34);
             Line(cr, 68, 26, 84, 26);
         }},
        {"research_steelmaking", Gear},
        {"research_chemistry", Flask},
        {"research_blastfurnace", Flame},
        {"research_polymers", Atom},
        {"research_points1", [](cairo_t* cr) { Stars(cr, 1); }},
        {"research_electronics", Chip},
        {"research_refining", Drop},
        {"research_assaying", Magnifier},
        {"research_points2", [](cairo_t* cr) { Stars(cr, 2); }},
        {"research_semiconductors", Chip},
        {"research_propellants", Flame},
        {"research_rocketry", Rocket},
    };
    return glyphs;
}

ArtImage Paint(const std::string& name, int size, const std::function<void(cairo_t*)>& glyph) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Lets glyphs work in 100 unit coordinates at whatever size is asked for. The pen scales too:
    // at size 50 the 7 unit line is 3.5 pixels wide.
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 0.16, 0.18, 0.22, 1.0);
    glyph(cr);
    cairo_destroy(cr);
    // Completes any pending drawing before the pixels are read directly from memory.
    cairo_surface_flush(surface);

    ArtImage image;
    image.name = name;
    image.width = image.height = size;
    image.pivotX = image.pivotY = size * 0.5f;
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and belongs to cairo's rows, while the output rows are packed at size
    // * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // ARGB32 is a native-endian 32-bit word with alpha in the top byte, so reading it
            // whole makes the shifts below independent of byte order.
            const std::uint32_t argb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            const unsigned a = argb >> 24;
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // Cairo keeps premultiplied colour; the textures take straight alpha.
            const auto straight = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            // Divides the alpha back out, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. A fully transparent pixel yields 0 instead of dividing by zero.
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    cairo_surface_destroy(surface);
    return image;
}
} // namespace

ArtImage Draw(const std::string& icon, int size) {
    const auto& glyphs = Glyphs();
    const auto found = glyphs.find(icon);
    // The fallback lambda is wrapped in Glyph so that both arms have one type. The star still
    // carries the requested icon name.
    return Paint(icon, size, found != glyphs.end() ? found->second : Glyph([](cairo_t* cr) { Stars(cr, 1); }));
}

ArtImage DrawUnknown(int size) {
    return Paint("research_unknown", size, [](cairo_t* cr) {
        cairo_set_line_width(cr, 11);
        // Runs clockwise on screen from the left, over the top, to 72 degrees past the right. The
        // curve continues from that end point down to (50, 66), leaving a gap above the dot.
        cairo_arc(cr, 50, 36, 17, -Pi, Pi * 0.4);
        cairo_curve_to(cr, 54, 56, 50, 58, 50, 66);
        cairo_stroke(cr);
        Circle(cr, 50, 84, 6, true);
    });
}

} // namespace ResearchIconArt
