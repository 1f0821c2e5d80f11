/*
 * Draws small pictures with cairo and hands each back as a texture. A name is looked up in a table
 * of drawing functions, the function found paints its shapes back to front on a fresh 128 by 128
 * canvas, and the canvas becomes the texture; a name outside the table gets a question mark. The
 * functions share helpers that add shapes to cairo's current path, which a fill or stroke then
 * paints. That path is shared state: it must be cleared before the next separate shape, or the old
 * one is painted again along with it.
 */
#include "assets/UiIconArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "assets/UiArtPalette.h"
#include "assets/UiCairo.h"

namespace UiIconArt {

namespace {
using namespace UiPalette;
constexpr double pi = std::numbers::pi;

// Fills the current path lit from the upper left, outlines it a shade darker, and clears it.
void Paint(const UiCairo& c, Rgb fill, double outline = 3.0) {
    // Cairo gives two corners while LitFill takes a corner and a size, hence the subtractions: a
    // box from (18, 56) to (110, 104) is passed on as 92 by 48. The extents leave out the
    // outline's width.
    double x0, y0, x1, y1;
    cairo_path_extents(c.Cr(), &x0, &y0, &x1, &y1);
    c.LitFill(fill, x0, y0, x1 - x0, y1 - y0);
    // The outline follows the fill so that its inner half lies on top. The outer half widens the
    // shape, by 1.5 units at the default width; a width of 0 leaves the outline out.
    if (outline > 0) c.Stroke(fill.Shade(0.5f), outline);
    cairo_new_path(c.Cr());
}

// Adds an ellipse to the path without painting it, by drawing a unit circle under a stretched
// transform. Points are transformed as they are added and the path is not part of what
// cairo_restore brings back, so the shape stays while a later stroke keeps an even width. Neither
// radius may be 0, since cairo rejects a scale that cannot be inverted.
void Ellipse(const UiCairo& c, double cx, double cy, double rx, double ry) {
    cairo_save(c.Cr());
    cairo_translate(c.Cr(), cx, cy);
    cairo_scale(c.Cr(), rx, ry);
    // Without a new sub-path cairo_arc would join the path's last point to the start of the circle
    // with a straight line.
    cairo_new_sub_path(c.Cr());
    cairo_arc(c.Cr(), 0, 0, 1, 0, 2 * pi);
    cairo_restore(c.Cr());
}

// Must come first in a drawing, so that the object covers its own shadow. The shift of 6 to the
// right leads away from the light at the upper left, and the height follows the width: rx 46 gives
// a vertical radius of about 10. The final cairo_fill also clears the path.
void GroundShadow(const UiCairo& c, double cx, double cy, double rx) {
    Ellipse(c, cx + 6, cy, rx, rx * 0.22);
    c.SetColor(Rgb{0.05f, 0.08f, 0.12f}, 0.22);
    cairo_fill(c.Cr());
}

// Adds a closed outline to the path and leaves painting to the caller. The first point moves
// instead of drawing a line, so nothing connects it to an earlier shape.
void Polygon(const UiCairo& c, std::initializer_list<Pt> points) {
    bool first = true;
    for (const Pt& p : points) {
        if (first)
            cairo_move_to(c.Cr(), p.x, p.y);
        else
            cairo_line_to(c.Cr(), p.x, p.y);
        first = false;
    }
    cairo_close_path(c.Cr());
}

// Here y is the log's middle line, not its top. The cut end is centred on x + len and so reaches r
// * 0.55 beyond it: the log at x 14 with length 88 and r 16 ends near 110.8, which has to be
// counted when placing it within the 128 units.
void Log(const UiCairo& c, double x, double y, double len, double r) {
    c.RoundedRect(x, y - r, len, 2 * r, r * 0.3);
    Paint(c, Dirt);
    Ellipse(c, x + len, y, r * 0.55, r);
    Paint(c, Sand.Shade(0.95f));
    Ellipse(c, x + len, y, r * 0.25, r * 0.45);
    c.Stroke(Dirt.Shade(0.8f), 2);
    cairo_new_path(c.Cr());
}

// Height and top edge are shares of the width, so one number sizes the bar: w 96 gives a height of
// about 40 and a top edge of about 67. The centre is (cx, cy), and stacked bars must be drawn from
// the bottom up.
void Ingot(const UiCairo& c, double cx, double cy, double w, Rgb colour) {
    const double h = w * 0.42, top = w * 0.7;
    Polygon(
        c,
        {{cx - w / 2, cy + h / 2}, {cx + w / 2, cy + h / 2}, {cx + top / 2, cy - h / 2}, {cx - top / 2, cy - h / 2}});
    Paint(c, colour);
    // A pale strip 5 units high just under the top edge, wider at its lower side to follow the
    // slanting flanks.
    Polygon(c, {{cx - top / 2 + 5, cy - h / 2 + 4},
                {cx + top / 2 - 5, cy - h / 2 + 4},
                {cx + top / 2 - 2, cy - h / 2 + 9},
                {cx - top / 2 + 2, cy - h / 2 + 9}});
    c.SetColor(Rgb{1, 1, 1}, 0.45);
    cairo_fill(c.Cr());
}

// The parts overlap on purpose, so their order matters: the lid reaches down to 60 over a body
// that starts at 56, the crossbar from 56 to 63 hides that seam, and the lock goes on last, over
// the bar.
void Chest(const UiCairo& c, Rgb wood, Rgb band) {
    GroundShadow(c, 64, 104, 46);
    c.RoundedRect(18, 56, 92, 48, 6);
    Paint(c, wood);
    c.RoundedRect(18, 30, 92, 30, 14, true, true, false, false);
    Paint(c, wood.Mix(Rgb{1, 1, 1}, 0.1f));
    for (double x : {30.0, 92.0}) {
        cairo_rectangle(c.Cr(), x, 30, 8, 74);
        Paint(c, band, 2);
    }
    cairo_rectangle(c.Cr(), 18, 56, 92, 7);
    Paint(c, band, 2);
    c.RoundedRect(56, 52, 16, 20, 3);
    Paint(c, Gold, 2);
}

// Paints only the blank, slightly crooked page and leaves the path empty, so the caller can draw
// its marks straight on top.
void Sheet(const UiCairo& c, Rgb paper) {
    Polygon(c, {{24, 22}, {104, 16}, {108, 104}, {20, 110}});
    Paint(c, paper);
}

using Drawer = std::function<void(const UiCairo&)>;

// The table is built on the first call and shared from then on. A map sorts its keys, so the
// display order is kept apart in Names, and a new icon has to be entered in both: a name listed
// only there would draw the question mark.
const std::map<std::string, Drawer>& Drawers() {
    static const std::map<std::string, Drawer> drawers = {
        {"workers",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 112, 34);
             c.RoundedRect(34, 62, 60, 50, 24, true, true, false, false);
             Paint(c, Sea);
             c.Circle(64, 42, 20);
             Paint(c, Rgb::Hex(0xf0c8a0));
             c.RoundedRect(42, 20, 44, 14, 7, true, true, false, false); // a cap
             Paint(c, Gold);
         }},
        {"food",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 112, 36);
             cairo_move_to(c.Cr(), 64, 40);
             cairo_curve_to(c.Cr(), 20, 20, 14, 96, 54, 110);
             cairo_curve_to(c.Cr(), 60, 112, 68, 112, 74, 110);
             cairo_curve_to(c.Cr(), 114, 96, 108, 20, 64, 40);
             Paint(c, Brick);
             cairo_move_to(c.Cr(), 64, 40);
             cairo_curve_to(c.Cr(), 64, 30, 66, 22, 70, 16);
             c.Stroke(Dirt, 5);
             // Stroke leaves the path in place. Without this the stem would still be in it and be
             // filled together with the leaf.
             cairo_new_path(c.Cr());
             Ellipse(c, 82, 26, 14, 7);
             Paint(c, GrassLight, 2);
             Ellipse(c, 46, 60, 6, 10);
             c.SetColor(Rgb{1, 1, 1}, 0.5);
             cairo_fill(c.Cr());
         }},
        {"lumber",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 108, 48);
             Log(c, 14, 90, 88, 16);
             Log(c, 22, 58, 80, 16);
         }},
        {"planks",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 108, 50);
             for (int i = 0; i < 3; ++i) {
                 // Each board lies 22 higher and 6 further right than the last, from (14, 84) to
                 // (26, 40). At 18 high they leave a gap of 4, and the last one ends at 122, still
                 // on the canvas.
                 const double y = 84 - i * 22.0, x = 14 + i * 6.0;
                 c.RoundedRect(x, y, 96, 18, 3);
                 Paint(c, Sand.Mix(Dirt, 0.25f + 0.1f * i));
                 cairo_move_to(c.Cr(), x + 20, y + 9);
                 cairo_line_to(c.Cr(), x + 70, y + 9);
                 c.Stroke(Dirt.Shade(0.9f), 1.5, 0.5);
                 cairo_new_path(c.Cr());
             }
         }},
        {"stone",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 108, 48);
             Polygon(c, {{16, 104}, {26, 66}, {52, 50}, {74, 60}, {82, 104}});
             Paint(c, Stone);
             Polygon(c, {{62, 104}, {70, 76}, {92, 62}, {110, 78}, {112, 104}});
             Paint(c, Stone.Shade(0.9f));
         }},
        {"coal",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 108, 46);
             // The upper lump comes last so that it lies over the two below.
             for (const Pt p : {Pt{44, 84}, Pt{82, 86}, Pt{62, 60}}) {
                 Polygon(c, {{p.x - 24, p.y + 18},
                             {p.x - 20, p.y - 10},
                             {p.x, p.y - 22},
                             {p.x + 22, p.y - 8},
                             {p.x + 24, p.y + 18}});
                 Paint(c, Rgb::Hex(0x3a3d44));
                 cairo_move_to(c.Cr(), p.x - 10, p.y - 8);
                 cairo_line_to(c.Cr(), p.x - 2, p.y - 14);
                 c.Stroke(Rgb{1, 1, 1}, 3, 0.5);
                 cairo_new_path(c.Cr());
             }
         }},
        {"iron",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 104, 48);
             Ingot(c, 64, 88, 96, Rgb::Hex(0x9aa3ad));
             Ingot(c, 64, 58, 80, Rgb::Hex(0xa9b1ba));
         }},
        {"steel",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 108, 48);
             Polygon(c, {{16, 30},
                         {112, 30},
                         {112, 44},
                         {72, 44},
                         {72, 88},
                         {112, 88},
                         {112, 102},
                         {16, 102},
                         {16, 88},
                         {56, 88},
                         {56, 44},
                         {16, 44}});
             Paint(c, Rgb::Hex(0x6f8699));
         }},
        {"cement",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 110, 44);
             cairo_move_to(c.Cr(), 28, 30);
             cairo_curve_to(c.Cr(), 50, 22, 78, 22, 100, 30);
             cairo_curve_to(c.Cr(), 110, 60, 110, 90, 102, 108);
             cairo_curve_to(c.Cr(), 76, 114, 52, 114, 26, 108);
             cairo_curve_to(c.Cr(), 18, 90, 18, 60, 28, 30);
             Paint(c, Rgb::Hex(0xc9c3b4));
             c.Circle(64, 70, 18);
             c.Stroke(Ink, 5, 0.7);
             cairo_new_path(c.Cr());
         }},
        {"concrete",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 110, 48);
             // The three faces share the corner (64, 70). The top is lightest and the right side
             // darkest, in keeping with light from the upper left.
             Polygon(c, {{20, 50}, {64, 30}, {108, 50}, {64, 70}});
             Paint(c, Stone.Mix(Rgb{1, 1, 1}, 0.35f));
             Polygon(c, {{20, 50}, {64, 70}, {64, 110}, {20, 90}});
             Paint(c, Stone.Shade(0.95f));
             Polygon(c, {{64, 70}, {108, 50}, {108, 90}, {64, 110}});
             Paint(c, Stone.Shade(0.72f));
         }},
        {"copper",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 104, 48);
             Ingot(c, 64, 88, 96, Rgb::Hex(0xc8733f));
             Ingot(c, 64, 58, 80, Rgb::Hex(0xd8844c));
         }},
        {"gold",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 104, 50);
             Ingot(c, 40, 88, 60, Gold);
             Ingot(c, 88, 88, 60, Gold);
             Ingot(c, 64, 62, 60, Gold.Mix(Rgb{1, 1, 1}, 0.1f));
         }},
        {"oil",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 112, 30);
             cairo_move_to(c.Cr(), 64, 14);
             cairo_curve_to(c.Cr(), 80, 44, 100, 62, 100, 80);
             // With y pointing down, the angles 0 to pi run through the bottom of the drop. The
             // arc starts at (100, 80), where the first curve ends, and stops at (28, 80), where
             // the next begins.
             cairo_arc(c.Cr(), 64, 80, 36, 0, pi);
             cairo_curve_to(c.Cr(), 28, 62, 48, 44, 64, 14);
             Paint(c, Rgb::Hex(0x2b2f3a));
             Ellipse(c, 50, 76, 6, 12);
             c.SetColor(Rgb{1, 1, 1}, 0.4);
             cairo_fill(c.Cr());
         }},
        {"plastic",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 112, 30);
             c.RoundedRect(40, 44, 48, 68, 14);
             Paint(c, Rgb::Hex(0x4fb3cf));
             c.RoundedRect(54, 24, 20, 22, 4);
             Paint(c, Rgb::Hex(0x4fb3cf).Shade(0.85f));
             c.RoundedRect(52, 16, 24, 10, 3);
             Paint(c, Brick);
         }},
        {"microchip",
         [](const UiCairo& c) {
             for (int i = 0; i < 4; ++i) {
                 // Pins sit at 38, 55, 72 and 89 along each side. All sixteen gather in one path
                 // for a single stroke, and their inner ends reach 4 units under the board, which
                 // is painted afterwards.
                 const double o = 38 + i * 17.0;
                 for (const auto& [x0, y0, x1, y1] :
                      {std::array<double, 4>{o, 16, o, 32}, {o, 96, o, 112}, {16, o, 32, o}, {96, o, 112, o}}) {
                     cairo_move_to(c.Cr(), x0, y0);
                     cairo_line_to(c.Cr(), x1, y1);
                 }
             }
             c.Stroke(Gold.Shade(0.8f), 6);
             cairo_new_path(c.Cr());
             c.RoundedRect(28, 28, 72, 72, 8);
             Paint(c, Grass.Shade(0.7f));
             c.RoundedRect(46, 46, 36, 36, 4);
             Paint(c, Rgb::Hex(0x2e3440), 2);
         }},
        {"fuel",
         [](const UiCairo& c) {
             GroundShadow(c, 64, 112, 40);
             Polygon(c, {{30, 40}, {54, 18}, {98, 18}, {98, 112}, {30, 112}});
             Paint(c, Brick);
             c.RoundedRect(58, 26, 30, 12, 6);
             c.SetColor(Brick.Shade(0.6f));
             cairo_fill(c.Cr());
             cairo_move_to(c.Cr(), 44, 62);
             cairo_line_to(c.Cr(), 84, 98);
             cairo_move_to(c.Cr(), 84, 62);
             cairo_line_to(c.Cr(), 44, 98);
             c.Stroke(Brick.Shade(0.65f), 5);
             cairo_new_path(c.Cr());
         }},
        {"chest_wooden", [](const UiCairo& c) { Chest(c, Dirt, Dirt.Shade(0.6f)); }},
        {"chest_bronze", [](const UiCairo& c) { Chest(c, Dirt, Bronze); }},
        {"chest_silver", [](const UiCairo& c) { Chest(c, Dirt.Shade(0.85f), Silver); }},
        {"chest_gold", [](const UiCairo& c) { Chest(c, Brick.Shade(0.75f), Gold); }},
        {"item_map",
         [](const UiCairo& c) {
             Sheet(c, Sand.Mix(Rgb{1, 1, 1}, 0.3f));
             cairo_move_to(c.Cr(), 34, 90);
             cairo_curve_to(c.Cr(), 50, 60, 60, 80, 76, 52);
             c.Stroke(Dirt, 3, 0.8);
             cairo_new_path(c.Cr());
             cairo_move_to(c.Cr(), 72, 34);
             cairo_line_to(c.Cr(), 92, 54);
             cairo_move_to(c.Cr(), 92, 34);
             cairo_line_to(c.Cr(), 72, 54);
             c.Stroke(Brick, 7);
             cairo_new_path(c.Cr());
         }},
        {"bonus_overtime",
         [](const UiCairo& c) {
             c.Circle(64, 66, 46);
             Paint(c, Sand.Mix(Rgb{1, 1, 1}, 0.5f), 5);
             // Paint has cleared the path, so the circle is added again for the coloured rim.
             c.Circle(64, 66, 46);
             c.Stroke(Sea, 6);
             cairo_new_path(c.Cr());
             cairo_move_to(c.Cr(), 64, 66);
             cairo_line_to(c.Cr(), 64, 34);
             cairo_move_to(c.Cr(), 64, 66);
             cairo_line_to(c.Cr(), 86, 78);
             c.Stroke(Ink, 6);
             cairo_new_path(c.Cr());
         }},
        {"bonus_festival",
         [](const UiCairo& c) {
             for (int i = -2; i <= 2; ++i) {
                 cairo_move_to(c.Cr(), 64, 112);
                 cairo_line_to(c.Cr(), 64 + i * 16, 38);
                 c.Stroke(Gold.Shade(0.7f), 4);
                 cairo_new_path(c.Cr());
                 Ellipse(c, 64 + i * 16, 32, 8, 16);
                 Paint(c, Gold, 2);
             }
             // Painted last to cover the stalks where they draw together: at height 84 they spread
             // from about 52 to 76, within the band's 48 to 80.
             cairo_rectangle(c.Cr(), 48, 84, 32, 10);
             Paint(c, Brick, 2);
         }},
        {"bonus_goldenage",
         [](const UiCairo& c) {
             for (int i = 0; i < 12; ++i) {
                 // Steps of 30 degrees, twelve to the full turn. The rays start at radius 36,
                 // which leaves a gap around the disc of radius 30.
                 const double a = i * pi / 6;
                 cairo_move_to(c.Cr(), 64 + std::cos(a) * 36, 64 + std::sin(a) * 36);
                 cairo_line_to(c.Cr(), 64 + std::cos(a) * 56, 64 + std::sin(a) * 56);
             }
             c.Stroke(Gold.Shade(0.85f), 7);
             cairo_new_path(c.Cr());
             c.Circle(64, 64, 30);
             Paint(c, Gold);
         }},
        {"bonus_boom",
         [](const UiCairo& c) {
             for (int i = 0; i < 3; ++i) {
                 const double h = 28 + i * 24.0;
                 // A rectangle is placed by its upper edge, so 108 - h stands all bars on one base
                 // line: heights 28, 52 and 76 start at 80, 56 and 32.
                 cairo_rectangle(c.Cr(), 22 + i * 30.0, 108 - h, 22, h);
                 Paint(c, i == 2 ? Grass : GrassLight);
             }
             cairo_move_to(c.Cr(), 20, 74);
             cairo_line_to(c.Cr(), 56, 52);
             cairo_line_to(c.Cr(), 74, 62);
             cairo_line_to(c.Cr(), 106, 24);
             c.Stroke(Brick, 7);
             cairo_new_path(c.Cr());
             Polygon(c, {{92, 22}, {112, 16}, {108, 38}});
             // No outline, so the arrowhead merges with the line of the same colour.
             Paint(c, Brick, 0);
         }},
        {"bonus_lean",
         [](const UiCairo& c) {
             Sheet(c, Rgb{1, 1, 1});
             for (int i = 0; i < 4; ++i) {
                 cairo_move_to(c.Cr(), 38, 44 + i * 16.0);
                 // The last line stops at 62, short of the badge, whose left edge is at 72.
                 cairo_line_to(c.Cr(), i == 3 ? 62 : 88, 44 + i * 16.0);
             }
             c.Stroke(Stone, 4);
             cairo_new_path(c.Cr());
             c.Circle(90, 92, 18);
             Paint(c, Grass);
             cairo_move_to(c.Cr(), 80, 92);
             cairo_line_to(c.Cr(), 100, 92);
             c.Stroke(Rgb{1, 1, 1}, 5);
             cairo_new_path(c.Cr());
         }},
        {"bonus_masterplan",
         [](const UiCairo& c) {
             Sheet(c, SeaDeep);
             cairo_rectangle(c.Cr(), 38, 40, 52, 40);
             cairo_move_to(c.Cr(), 38, 60);
             cairo_line_to(c.Cr(), 64, 60);
             cairo_line_to(c.Cr(), 64, 80);
             // One stroke for the frame and the inner walls: being slightly transparent, separate
             // strokes would show brighter where they meet.
             c.Stroke(Rgb{1, 1, 1}, 3, 0.85);
             cairo_new_path(c.Cr());
             cairo_move_to(c.Cr(), 38, 94);
             cairo_line_to(c.Cr(), 90, 94);
             c.Stroke(Rgb{1, 1, 1}, 2, 0.6);
             cairo_new_path(c.Cr());
         }},
    };
    return drawers;
}
} // namespace

// The order is kept by hand, and each name must match a key of the drawing table exactly.
std::vector<std::string> Names() {
    // The resources in table order, then the items.
    return {"workers",      "food",       "lumber",          "planks",         "stone",          "coal",
            "iron",         "steel",      "cement",          "concrete",       "copper",         "gold",
            "oil",          "plastic",    "microchip",       "fuel",           "chest_wooden",   "chest_bronze",
            "chest_silver", "chest_gold", "item_map",        "bonus_overtime", "bonus_festival", "bonus_goldenage",
            "bonus_boom",   "bonus_lean", "bonus_masterplan"};
}

// Only the table outlives a call, so the picture is drawn anew each time. The drawing functions
// work in the same 128 units whatever the scale.
engine::TextureId Draw(const std::string& name, double scale) {
    UiCairo c(128, 128, scale);
    if (auto it = Drawers().find(name); it != Drawers().end()) {
        it->second(c);
    } else {
        c.Circle(64, 64, 44);
        Paint(c, Stone);
        c.Font(true, 60);
        // Text starts at the current point, which is the left end of its base line, not its upper
        // corner.
        cairo_move_to(c.Cr(), 46, 86);
        c.SetColor(Rgb{1, 1, 1});
        cairo_show_text(c.Cr(), "?");
    }
    return c.ToTexture();
}

} // namespace UiIconArt
