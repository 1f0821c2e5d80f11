// Building sprites drawn from lit boxes, roofs, cylinders and cones, plus selection and marker pieces.
#include "assets/BuildingArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "assets/ArtPainter.h"

namespace {

// Tones shared between drawers: changing Wall, for instance, recolours the houses, the city's
// tower and the workshop together.
const Rgb Wall = Rgb::Hex(0xe9dcc3);
const Rgb Brick = Rgb::Hex(0xb8644a);
const Rgb RoofRed = Rgb::Hex(0xc2503a);
const Rgb RoofBlue = Rgb::Hex(0x4c6f9c);
const Rgb Wood = Rgb::Hex(0x9a6a3f);
const Rgb Metal = Rgb::Hex(0x9aa3ab);
const Rgb Dark = Rgb::Hex(0x4a4e55);
const Rgb Concrete = Rgb::Hex(0xc4c2bb);

// A small plot of ground under a building, so each stands out from the terrain.
void Plot(ArtPainter& p, Rgb c = Rgb::Hex(0xb9ae94)) {
    // Has to come first in a drawer, as it would tint anything already there. At 0.55 opacity the
    // terrain still shows through.
    p.Fill({p.Project(0.12, 0.12), p.Project(0.88, 0.12), p.Project(0.88, 0.88), p.Project(0.12, 0.88)}, c, 0.55,
           false);
}

void Windows(ArtPainter& p, double u0, double v0, double u1, double h0, double h1, int count, Rgb glass) {
    // On the right-hand face (the v0 side), evenly spaced.
    for (int i = 0; i < count; ++i) {
        // Each pane fills the middle 40 percent of its share of the wall. Three panes from 0.26 to
        // 0.5 have shares of 0.08, and the first runs from 0.284 to 0.316. The wall must already
        // be painted and v0 must be its near side.
        double a = u0 + (u1 - u0) * (i + 0.3) / count, b = u0 + (u1 - u0) * (i + 0.7) / count;
        p.Fill({p.Project(a, v0, h0), p.Project(b, v0, h0), p.Project(b, v0, h1), p.Project(a, v0, h1)}, glass, 1.0,
               false);
    }
}

// One full turn. A loop's time t runs from 0 towards 1, so a motion joins up when it has made
// whole turns, or whole steps of its own symmetry, by t = 1.
constexpr double Tau = 2.0 * std::numbers::pi;

// A point of a circle standing upright at (u, v, h): in the plane of u and height when facingV (it faces the
// v side), else in the plane of v and height. Angle in radians, radius in world units.
Pt OnUprightCircle(const ArtPainter& p, double u, double v, double h, double radius, double angle, bool facingV) {
    // The projection is linear, so the points one unit along the ground and one unit up give the
    // circle's two axes once the centre is subtracted.
    const Pt c = p.Project(u, v, h);
    const Pt side = facingV ? p.Project(u + 1.0, v, h) : p.Project(u, v + 1.0, h);
    const Pt up = p.Project(u, v, h + 1.0);
    // Cell units along the ground are a whole cell per unit; a world unit of height is as long on screen as
    // the cell is wide, so a radius in world units is scaled to the cell's side (half a world unit long).
    const double along = radius * std::sqrt(2.0) * 1.118;
    // Angle 0 points along the ground axis and a quarter turn points straight up. A radius of 0.1
    // reaches about 20.2 pixels sideways and 25.6 upwards.
    return {c.x + along * std::cos(angle) * (side.x - c.x) + radius * std::sin(angle) * (up.x - c.x),
            c.y + along * std::cos(angle) * (side.y - c.y) + radius * std::sin(angle) * (up.y - c.y)};
}

// A spoked wheel (a mine's headframe sheave, a water wheel) turned by `angle`.
void Wheel(const ArtPainter& p, double u, double v, double h, double radius, double angle, int spokes, Rgb c,
           bool facingV) {
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    // The 25th point repeats the first and closes the rim. The rim ignores the angle, so only the
    // spokes show the turning.
    for (int i = 0; i <= 24; ++i) {
        const Pt q = OnUprightCircle(p, u, v, h, radius, Tau * i / 24.0, facingV);
        if (i == 0)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
    }
    cairo_set_line_width(cr, 4.0);
    p.SetColor(c);
    cairo_stroke(cr);
    const Pt centre = p.Project(u, v, h);
    cairo_set_line_width(cr, 2.5);
    // The spokes gather in one path and are stroked together, in the colour still set from the
    // rim.
    for (int k = 0; k < spokes; ++k) {
        const Pt q = OnUprightCircle(p, u, v, h, radius, angle + Tau * k / spokes, facingV);
        cairo_move_to(cr, centre.x, centre.y);
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_stroke(cr);
    // Without a fresh path, an arc is joined by a line to any point the path still holds.
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, 3.5, 0, Tau);
    p.SetColor(c.Shade(0.7f));
    cairo_fill(cr);
}

// A warm light with a soft halo; `strength` 0 (off) to 1.
void Light(const ArtPainter& p, Pt at, double radius, Rgb c, double strength) {
    cairo_t* cr = p.Cr();
    // The radius is in pixels here, not in world units. The halo reaches three times as far and
    // goes under the core.
    cairo_pattern_t* halo = cairo_pattern_create_radial(at.x, at.y, 0, at.x, at.y, radius * 3.0);
    cairo_pattern_add_color_stop_rgba(halo, 0, c.r, c.g, c.b, 0.55 * strength);
    cairo_pattern_add_color_stop_rgba(halo, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, halo);
    cairo_new_path(cr);
    cairo_arc(cr, at.x, at.y, radius * 3.0, 0, Tau);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_new_path(cr);
    cairo_arc(cr, at.x, at.y, radius, 0, Tau);
    // A light that is off stays visible: at strength 0 its core is 70 percent dark brown, at
    // strength 1 the pure colour.
    p.SetColor(c.Mix(Rgb::Hex(0x3a2a20), static_cast<float>(0.7 * (1.0 - strength))));
    cairo_fill(cr);
}

void Farm(ArtPainter& p, double t) {
    Rgb field = Rgb::Hex(0xc9a94a), green = Rgb::Hex(0x7fae47);
    // Four strips, each 0.06 deep and 0.09 apart, cover v from 0.12 to 0.45 and so end in front of
    // the barn at 0.58.
    for (int r = 0; r < 4; ++r) {
        double v0 = 0.12 + r * 0.09;
        p.Fill({p.Project(0.12, v0), p.Project(0.88, v0), p.Project(0.88, v0 + 0.06), p.Project(0.12, v0 + 0.06)},
               r % 2 ? green : field, 1.0, false);
    }
    p.Shadow(0.45, 0.7, 0.2, 0.16);
    p.Box(0.3, 0.58, 0.62, 0.86, 0.0, 0.16, Brick.Shade(1.05f));
    p.GableRoof(0.3, 0.58, 0.62, 0.86, 0.16, 0.12, RoofRed.Shade(0.9f), true);
    // A windmill whose four sails turn (a quarter turn is a whole loop: the sails look alike).
    p.Shadow(0.76, 0.72, 0.09, 0.07);
    // The tower's near side is at v = 0.72 - 0.065 = 0.655. The sails below turn at v = 0.62, just
    // clear of it, so tower and sails have to move together.
    p.Cylinder(0.76, 0.72, 0.065, 0.0, 0.34, Rgb::Hex(0xe8e1d0));
    p.Cone(0.76, 0.72, 0.075, 0.34, 0.44, RoofRed.Shade(0.85f));
    const double hub = 0.36;
    cairo_t* cr = p.Cr();
    for (int k = 0; k < 4; ++k) {
        // The sails stand a quarter turn apart and the loop adds one quarter: at t = 0.5 they have
        // turned 45 degrees.
        const double a = t * Tau / 4.0 + Tau * k / 4.0;
        // A sail is a four-cornered blade: root and tip lie on the spar, the other two corners at
        // larger angles, which gives the blade its width.
        const Pt root = OnUprightCircle(p, 0.76, 0.62, hub, 0.02, a, true);
        const Pt tip = OnUprightCircle(p, 0.76, 0.62, hub, 0.22, a, true);
        const Pt edge = OnUprightCircle(p, 0.76, 0.62, hub, 0.21, a + 0.32, true);
        const Pt inner = OnUprightCircle(p, 0.76, 0.62, hub, 0.06, a + 0.5, true);
        p.Fill({root, tip, edge, inner}, Rgb::Hex(0xf4efe2), 0.95, true);
        // The spar goes over the blade along its straight edge; Fill has already used up the
        // blade's path.
        cairo_set_line_width(cr, 2.5);
        p.SetColor(Wood.Shade(0.7f));
        cairo_move_to(cr, root.x, root.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_stroke(cr);
    }
    // The cap is painted last, over the point where the four spars meet.
    const Pt centre = p.Project(0.76, 0.62, hub);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, 4.5, 0, Tau);
    p.SetColor(Dark);
    cairo_fill(cr);
}

// Here (u, v) is the middle of the house and s scales all its measures, height included. The roof
// juts out 0.01 * s past the walls on each side.
void House(ArtPainter& p, double u, double v, double s, Rgb roof) {
    p.Shadow(u, v, 0.1 * s, 0.09 * s);
    p.Box(u - 0.09 * s, v - 0.08 * s, u + 0.09 * s, v + 0.08 * s, 0.0, 0.13 * s, Wall);
    Windows(p, u - 0.09 * s, v - 0.08 * s, u + 0.09 * s, 0.04 * s, 0.09 * s, 2, Rgb::Hex(0x5e88b0));
    p.GableRoof(u - 0.1 * s, v - 0.09 * s, u + 0.1 * s, v + 0.09 * s, 0.13 * s, 0.1 * s, roof, true);
}

void City(ArtPainter& p, double t) {
    Plot(p, Rgb::Hex(0xbfb8a8));
    // Drawn from back to front by u + v: 1.4, 1.03, 1.02 and then the tower at 0.74. A new house
    // has to take its place in that order.
    House(p, 0.7, 0.7, 1.0, RoofRed);
    House(p, 0.35, 0.68, 0.95, RoofBlue);
    House(p, 0.68, 0.34, 0.95, Rgb::Hex(0xd98a3d));
    p.Shadow(0.38, 0.36, 0.12, 0.1);
    p.Box(0.26, 0.25, 0.5, 0.47, 0.0, 0.3, Wall.Shade(0.95f));
    Windows(p, 0.26, 0.25, 0.5, 0.18, 0.24, 3, Rgb::Hex(0x5e88b0));
    Windows(p, 0.26, 0.25, 0.5, 0.06, 0.12, 3, Rgb::Hex(0x5e88b0));
    p.PyramidRoof(0.25, 0.24, 0.51, 0.48, 0.3, 0.1, RoofRed);
    // Lit windows that come and go, each at its own pace.
    const Rgb lamp = Rgb::Hex(0xffd77a);
    // Each row holds u, height and a delay as a part of the loop. Heights 0.21 and 0.09 are the
    // middles of the two window rows above.
    const double lit[][3] = {{0.31, 0.21, 0.0}, {0.39, 0.21, 0.3}, {0.46, 0.09, 0.6}, {0.31, 0.09, 0.8}};
    for (const auto& w : lit) {
        // One whole wave per loop, shifted by the delay, so the last frame leads back to the
        // first.
        const double on = 0.5 + 0.5 * std::sin(Tau * (t + w[2]));
        const double a = w[0] - 0.025, b = w[0] + 0.025;
        // The patch lies on the tower's near face at v = 0.25 and spans a pane's full height, 0.18
        // to 0.24 in the upper row. Its opacity swings between 0.25 and 1, so the lamp tint does
        // not vanish entirely.
        p.Fill({p.Project(a, 0.25, w[1] - 0.03), p.Project(b, 0.25, w[1] - 0.03), p.Project(b, 0.25, w[1] + 0.03),
                p.Project(a, 0.25, w[1] + 0.03)},
               lamp, 0.25 + 0.75 * on, false);
    }
}

void Logs(ArtPainter& p, double u, double v) {
    for (int i = 0; i < 3; ++i) {
        // Each log lies along u, and the next is 0.05 farther back. Its centre line is raised
        // 0.03, or 7.7 pixels, to rest on the ground.
        Pt a = p.Project(u, v + i * 0.05, 0.03), b = p.Project(u + 0.2, v + i * 0.05, 0.03);
        cairo_set_line_width(p.Cr(), 9.0);
        p.SetColor(Wood.Shade(0.8f));
        cairo_move_to(p.Cr(), a.x, a.y);
        cairo_line_to(p.Cr(), b.x, b.y);
        cairo_stroke(p.Cr());
        cairo_new_path(p.Cr());
        // The pale cut end has half the log's line width as radius, 4.5 of 9, so it covers the
        // rounded line end exactly. Change both together.
        cairo_arc(p.Cr(), a.x, a.y, 4.5, 0, 2 * std::numbers::pi);
        p.SetColor(Rgb::Hex(0xe0b985));
        cairo_fill(p.Cr());
    }
}

void Lumber(ArtPainter& p) {
    Plot(p, Rgb::Hex(0x8f7a55));
    p.Shadow(0.55, 0.6, 0.2, 0.17);
    p.Box(0.38, 0.45, 0.75, 0.8, 0.0, 0.17, Wood);
    // The roof overhangs the walls by 0.02 all round. Its ridge runs along v, so the gable shows
    // on the shaded side.
    p.GableRoof(0.36, 0.43, 0.77, 0.82, 0.17, 0.12, Rgb::Hex(0x5d7d3c), false);
    Logs(p, 0.18, 0.18);
    p.Cone(0.2, 0.75, 0.08, 0.0, 0.3, Rgb::Hex(0x2f6b3c));
}

void Planks(ArtPainter& p, double t) {
    Plot(p, Rgb::Hex(0x9c8a66));
    p.Shadow(0.5, 0.6, 0.24, 0.18);
    // The mill fills the back of the plot; the planks and the saw bench stand in front and are
    // therefore painted later.
    p.Box(0.28, 0.45, 0.78, 0.82, 0.0, 0.2, Wood.Shade(1.1f));
    p.GableRoof(0.26, 0.43, 0.8, 0.84, 0.2, 0.1, Dark.Shade(1.3f), true);
    // Stacked planks.
    for (int i = 0; i < 3; ++i)
        p.Box(0.2, 0.16, 0.5, 0.3, 0.02 * i, 0.02 * i + 0.02, Rgb::Hex(0xe2bd83).Shade(1.0f - 0.05f * i));
    // The saw bench and its spinning blade.
    p.Box(0.58, 0.2, 0.8, 0.34, 0.0, 0.06, Wood.Shade(0.8f));
    const double spin = t * Tau / 8.0; // eight teeth: an eighth of a turn is a whole loop
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    // Sixteen points alternate between radius 0.095 and 0.075, which makes eight teeth.
    for (int i = 0; i < 16; ++i) {
        // At t = 0.5 the blade has turned a sixteenth of a turn, half a tooth's spacing.
        const double a = spin + Tau * i / 16.0;
        const Pt q = OnUprightCircle(p, 0.69, 0.27, 0.1, i % 2 ? 0.075 : 0.095, a, true);
        if (i == 0)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    p.SetColor(Rgb::Hex(0xd9dee3));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    p.SetColor(Dark);
    cairo_stroke(cr);
    Wheel(p, 0.69, 0.27, 0.1, 0.05, spin, 4, Metal.Shade(0.8f), true);
}

void Quarry(ArtPainter& p) {
    // A stepped pit with cut blocks.
    Rgb rock = Rgb::Hex(0xa7a29a);
    p.Fill({p.Project(0.15, 0.15), p.Project(0.85, 0.15), p.Project(0.85, 0.85), p.Project(0.15, 0.85)},
           rock.Shade(0.75f), 1.0, true);
    // The floor is projected at height -0.05, which moves it 12.8 pixels down the screen and makes
    // it look sunken. It must follow the ground slab to lie on top of it.
    p.Fill({p.Project(0.28, 0.28, -0.05), p.Project(0.72, 0.28, -0.05), p.Project(0.72, 0.72, -0.05),
            p.Project(0.28, 0.72, -0.05)},
           rock.Shade(0.55f), 1.0, true);
    p.Box(0.2, 0.2, 0.34, 0.32, 0.0, 0.08, rock);
    p.Box(0.62, 0.66, 0.78, 0.8, 0.0, 0.1, rock.Shade(1.05f));
    p.Box(0.66, 0.22, 0.8, 0.34, 0.0, 0.06, rock.Shade(0.95f));
    Pt a = p.Project(0.78, 0.5, 0.0), b = p.Project(0.6, 0.5, 0.42), c = p.Project(0.35, 0.45, 0.3);
    // Foot, mast tip and the end of the jib are one path, so the rounded joins hide the bend.
    cairo_set_line_width(p.Cr(), 5.0);
    p.SetColor(Rgb::Hex(0xe0a53a));
    cairo_move_to(p.Cr(), a.x, a.y);
    cairo_line_to(p.Cr(), b.x, b.y);
    cairo_line_to(p.Cr(), c.x, c.y);
    cairo_stroke(p.Cr());
}

// Body and glow come from the caller, so one drawer can serve several works.
void Furnace(ArtPainter& p, Rgb body, Rgb glow, int chimneys, double t) {
    Plot(p, Rgb::Hex(0x8c877e));
    p.Shadow(0.5, 0.55, 0.26, 0.2);
    p.Box(0.22, 0.3, 0.72, 0.8, 0.0, 0.22, body);
    // The furnace mouth flickers; its light spills onto the yard.
    const double flicker = 0.75 + 0.25 * std::sin(Tau * t) * std::sin(Tau * 3.0 * t + 1.0);
    // The pool of light lies at v = 0.2, in front of the mouth at 0.3. It has to be painted after
    // the plot and the walls.
    p.GroundEllipse(0.47, 0.2, 0.13, 0.08, 0.0, glow, 0.35 * flicker);
    // Subtracting 0.5 from the flicker leaves a mix of 0 to 0.5, so at its brightest the mouth is
    // half pale yellow.
    p.Fill(
        {p.Project(0.4, 0.3, 0.03), p.Project(0.55, 0.3, 0.03), p.Project(0.55, 0.3, 0.12), p.Project(0.4, 0.3, 0.12)},
        glow.Mix(Rgb::Hex(0xfff1a8), static_cast<float>(flicker - 0.5)), 1.0, false);
    p.GableRoof(0.2, 0.28, 0.74, 0.82, 0.22, 0.08, Dark, true);
    for (int i = 0; i < chimneys; ++i) {
        // Chimneys step from u = 0.62 to 0.40. A third would stand at 0.18, outside the walls that
        // begin at 0.22, so two is the most that fits.
        double u = 0.62 - i * 0.22;
        // Starts at the top of the walls and is painted after the roof, so it seems to come out of
        // it.
        p.Cylinder(u, 0.7, 0.05, 0.22, 0.55, Brick.Shade(0.9f));
    }
}

void Mine(ArtPainter& p, Rgb ore, double t) {
    Rgb hill = Rgb::Hex(0x8a7a66);
    p.Shadow(0.55, 0.6, 0.3, 0.25);
    // The shaded part of the hill. The peak at (0.6, 0.65, 0.3) belongs to the lit part below as
    // well, and the two only meet if both keep it.
    p.Fill({p.Project(0.15, 0.3), p.Project(0.5, 0.15), p.Project(0.85, 0.5), p.Project(0.75, 0.85),
            p.Project(0.6, 0.65, 0.3)},
           hill, 1.0, true);
    p.Fill({p.Project(0.15, 0.3), p.Project(0.6, 0.65, 0.3), p.Project(0.75, 0.85), p.Project(0.25, 0.8)},
           hill.Shade(1.15f), 1.0, true);
    // Timbered entrance on the lit side.
    p.Box(0.2, 0.45, 0.26, 0.5, 0.0, 0.14, Wood);
    // The posts cover v from 0.45 to 0.50 and from 0.62 to 0.67. The dark opening fills the gap
    // between them, and the beam rests on both at height 0.14.
    p.Box(0.2, 0.62, 0.26, 0.67, 0.0, 0.14, Wood);
    p.Box(0.2, 0.44, 0.26, 0.68, 0.14, 0.17, Wood.Shade(0.9f));
    p.Fill({p.Project(0.21, 0.5, 0.0), p.Project(0.21, 0.62, 0.0), p.Project(0.21, 0.62, 0.14),
            p.Project(0.21, 0.5, 0.14)},
           Rgb::Hex(0x201a16), 1.0, false);
    // A heap of what it digs and a cart of it.
    p.Cone(0.62, 0.22, 0.13, 0.0, 0.12, ore);
    // The cart floats 0.02 above the ground, as if on wheels, and its rim is at 0.08. The ore
    // below is centred just above that rim, so it looks heaped inside.
    p.Box(0.3, 0.2, 0.44, 0.3, 0.02, 0.08, Metal.Shade(0.8f));
    p.Ball(0.37, 0.25, 0.1, 0.03, ore);
    p.Ball(0.34, 0.27, 0.09, 0.025, ore.Shade(1.2f));
    // The headframe over the shaft, its sheave turning as the cage winds up and down.
    cairo_t* cr = p.Cr();
    const Rgb frame = Rgb::Hex(0x5a4632);
    // All four legs run to this point, and the wheel at the end is centred on it. Moving it means
    // moving the wheel too.
    const Pt top = p.Project(0.5, 0.58, 0.62);
    cairo_set_line_width(cr, 5.0);
    p.SetColor(frame);
    for (const auto& [u, v] : {std::pair{0.4, 0.5}, {0.6, 0.5}, {0.4, 0.68}, {0.6, 0.68}}) {
        const Pt foot = p.Project(u, v, 0.04);
        cairo_move_to(cr, foot.x, foot.y);
        cairo_line_to(cr, top.x, top.y);
    }
    cairo_stroke(cr);
    // The crossbar is at height 0.42, about two thirds of the way up, and keeps the legs' colour.
    const Pt brace0 = p.Project(0.44, 0.52, 0.42), brace1 = p.Project(0.56, 0.52, 0.42);
    cairo_set_line_width(cr, 3.0);
    cairo_move_to(cr, brace0.x, brace0.y);
    cairo_line_to(cr, brace1.x, brace1.y);
    cairo_stroke(cr);
    // Six spokes and a sixth of a turn per loop, so the end looks like the start; at t = 0.5 the
    // wheel has turned 30 degrees.
    Wheel(p, 0.5, 0.58, 0.62, 0.09, t * Tau / 6.0, 6, Rgb::Hex(0xc9483a), true);
}

void Steel(ArtPainter& p) {
    Plot(p, Rgb::Hex(0x8c877e));
    p.Shadow(0.5, 0.55, 0.28, 0.22);
    p.Box(0.18, 0.35, 0.62, 0.82, 0.0, 0.26, Rgb::Hex(0x6f7d8c));
    // Three narrow roofs make a sawtooth: 3 * 0.147 = 0.441 covers the hall's width of 0.44. A
    // change to the hall's width needs a new step.
    for (int i = 0; i < 3; ++i)
        p.GableRoof(0.18 + i * 0.147, 0.35, 0.18 + (i + 1) * 0.147, 0.82, 0.26, 0.06, Metal, false);
    p.Cylinder(0.76, 0.62, 0.06, 0.0, 0.6, Rgb::Hex(0xb05a3c));
    p.Cylinder(0.72, 0.28, 0.1, 0.0, 0.18, Metal.Shade(0.9f));
}

// Brings its own shadow, so callers need none. The cap adds 0.6 of the radius to the height: r =
// 0.1 and h = 0.42 end at 0.48.
void Silo(ArtPainter& p, Rgb c, double u, double v, double r, double h) {
    p.Shadow(u, v, r * 1.3, r * 1.1);
    p.Cylinder(u, v, r, 0.0, h, c);
    // Two percent wider than the wall, so the cap covers the cylinder's rim.
    p.Cone(u, v, r * 1.02, h, h + r * 0.6, c.Shade(0.9f));
}

void Cement(ArtPainter& p) {
    Plot(p, Rgb::Hex(0xb4b0a6));
    p.Box(0.2, 0.2, 0.5, 0.45, 0.0, 0.16, Concrete);
    Silo(p, Rgb::Hex(0xd9d6ce), 0.68, 0.7, 0.1, 0.42);
    Silo(p, Rgb::Hex(0xd9d6ce), 0.42, 0.72, 0.1, 0.36);
    // The conveyor leaves the taller silo inside its cap, which spans 0.42 to 0.48, and comes down
    // on the hall's roof at 0.16. It is drawn last to lie over both.
    Pt a = p.Project(0.68, 0.7, 0.45), b = p.Project(0.35, 0.32, 0.16);
    cairo_set_line_width(p.Cr(), 4.0);
    p.SetColor(Dark);
    cairo_move_to(p.Cr(), a.x, a.y);
    cairo_line_to(p.Cr(), b.x, b.y);
    cairo_stroke(p.Cr());
}

void ConcretePlant(ArtPainter& p) {
    Plot(p, Rgb::Hex(0xb4b0a6));
    p.Box(0.45, 0.4, 0.82, 0.8, 0.0, 0.2, Concrete.Shade(0.95f));
    // A dark slab on the same footprint, starting where the walls stop, serves as a flat roof.
    p.Box(0.45, 0.4, 0.82, 0.8, 0.2, 0.23, Dark.Shade(1.4f));
    // A mixer truck drum.
    p.Box(0.14, 0.2, 0.42, 0.34, 0.02, 0.08, Rgb::Hex(0xe0a53a));
    Silo(p, Rgb::Hex(0xe7e3da), 0.26, 0.62, 0.09, 0.3);
    // The drum stands on the truck's bed, whose top is at 0.08. It comes after the silo because it
    // is nearer to the viewer.
    p.Cylinder(0.24, 0.28, 0.07, 0.08, 0.18, Rgb::Hex(0xd8d2c4));
}

void OilPump(ArtPainter& p) {
    Plot(p, Rgb::Hex(0x7b6e5d));
    p.GroundEllipse(0.3, 0.3, 0.12, 0.1, 0.0, Rgb::Hex(0x1d1a22), 0.9);
    p.Box(0.45, 0.45, 0.7, 0.6, 0.0, 0.04, Dark);
    // Pump jack: a tower, a walking beam and the horse head.
    Pt base1 = p.Project(0.55, 0.48, 0.04), base2 = p.Project(0.61, 0.56, 0.04), top = p.Project(0.58, 0.52, 0.32);
    cairo_set_line_width(p.Cr(), 5.0);
    p.SetColor(Rgb::Hex(0x3b4c66));
    // Up one leg and down the other in a single path, so the tower's top is a clean joint.
    cairo_move_to(p.Cr(), base1.x, base1.y);
    cairo_line_to(p.Cr(), top.x, top.y);
    cairo_line_to(p.Cr(), base2.x, base2.y);
    cairo_stroke(p.Cr());
    Pt beamA = p.Project(0.78, 0.3, 0.36), beamB = p.Project(0.38, 0.72, 0.3);
    // The middle of the beam, (0.58, 0.51, 0.33), is within 0.01 of the tower's top in each
    // coordinate. Move both ends, or the beam no longer rests there.
    cairo_set_line_width(p.Cr(), 9.0);
    p.SetColor(Rgb::Hex(0xe0a53a));
    cairo_move_to(p.Cr(), beamA.x, beamA.y);
    cairo_line_to(p.Cr(), beamB.x, beamB.y);
    cairo_stroke(p.Cr());
    Pt head = p.Project(0.8, 0.28, 0.32);
    cairo_new_path(p.Cr());
    // From a quarter turn above to a quarter turn below gives the right half of a disc, facing
    // outwards at the beam's right-hand end.
    cairo_arc(p.Cr(), head.x, head.y, 13.0, -std::numbers::pi / 2, std::numbers::pi / 2);
    p.SetColor(Rgb::Hex(0xc98f2a));
    cairo_fill(p.Cr());
    p.Cylinder(0.36, 0.72, 0.05, 0.04, 0.22, Dark.Shade(1.3f));
    p.Cylinder(0.22, 0.62, 0.09, 0.0, 0.2, Rgb::Hex(0xb9433a));
}

void OilRig(ArtPainter& p, double t) {
    // An offshore platform over its deposit: legs in the water, a deck, a derrick and a flare.
    Rgb steel = Rgb::Hex(0x6d7a88);
    // No plot here: the platform stands in water, so only a faint dark stain marks the deposit.
    p.GroundEllipse(0.5, 0.5, 0.3, 0.26, 0.0, Rgb::Hex(0x1d1a22), 0.35);
    for (auto [u, v] : {std::pair{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}}) {
        // A pale ring where the leg meets the water, painted first so that the leg rises out of
        // it.
        p.GroundEllipse(u, v, 0.045, 0.04, 0.0, Rgb::Hex(0xa9d6ee), 0.5);
        p.Cylinder(u, v, 0.025, 0.0, 0.12, Rgb::Hex(0xe0a53a));
    }
    // The deck begins at 0.12, where the legs end, and is painted over their tops. What stands on
    // it starts at 0.16.
    p.Box(0.24, 0.24, 0.76, 0.76, 0.12, 0.16, steel);
    p.Box(0.3, 0.5, 0.48, 0.7, 0.16, 0.26, Rgb::Hex(0xe8e6e0));
    Pt a = p.Project(0.56, 0.34, 0.16), b = p.Project(0.7, 0.48, 0.16), top = p.Project(0.63, 0.41, 0.62);
    cairo_set_line_width(p.Cr(), 4.0);
    p.SetColor(Rgb::Hex(0xc9483a));
    cairo_move_to(p.Cr(), a.x, a.y);
    cairo_line_to(p.Cr(), top.x, top.y);
    cairo_line_to(p.Cr(), b.x, b.y);
    cairo_stroke(p.Cr());
    // The other two corners of the derrick, with the same tip, line width and colour. The tip is
    // above the middle of the four feet.
    Pt c = p.Project(0.56, 0.48, 0.16), d = p.Project(0.7, 0.34, 0.16);
    cairo_move_to(p.Cr(), c.x, c.y);
    cairo_line_to(p.Cr(), top.x, top.y);
    cairo_line_to(p.Cr(), d.x, d.y);
    cairo_stroke(p.Cr());
    p.Cylinder(0.74, 0.72, 0.012, 0.16, 0.4, Dark);
    // The flare: a flame that leaps and flickers.
    const double leap = 0.5 + 0.5 * std::sin(Tau * t) * (0.6 + 0.4 * std::cos(Tau * 3.0 * t));
    // The flame hangs just above the stack's end at 0.4. A leap of 0.8 gives a radius of 8.4
    // pixels and a strength of 0.94.
    Light(p, p.Project(0.74, 0.72, 0.43 + 0.015 * leap), 6.0 + 3.0 * leap, Rgb::Hex(0xffb347), 0.7 + 0.3 * leap);
}

void Plastic(ArtPainter& p) {
    Plot(p, Rgb::Hex(0xa8a49a));
    p.Box(0.2, 0.45, 0.6, 0.85, 0.0, 0.22, Rgb::Hex(0xe8e6e0));
    // The coloured roof slab repeats the hall's footprint from height 0.22, the top of the walls.
    p.Box(0.2, 0.45, 0.6, 0.85, 0.22, 0.25, Rgb::Hex(0x3d9bb5));
    Silo(p, Rgb::Hex(0xe36b8c), 0.74, 0.66, 0.08, 0.24);
    Silo(p, Rgb::Hex(0x5dbb6a), 0.74, 0.36, 0.08, 0.24);
    p.Cylinder(0.38, 0.24, 0.06, 0.0, 0.45, Metal);
}

void FuelPlant(ArtPainter& p) {
    Plot(p, Rgb::Hex(0xa09c94));
    // Two tall white-and-red fuel tanks beside a low pump house with a flare stack.
    p.Box(0.18, 0.5, 0.5, 0.84, 0.0, 0.16, Rgb::Hex(0xd9d4c8));
    // With its cap this tank reaches 0.42 + 0.6 * 0.12 = 0.492, so the thin stack at 0.55 still
    // stands above it.
    Silo(p, Rgb::Hex(0xf2f0ea), 0.66, 0.34, 0.12, 0.42);
    Silo(p, Rgb::Hex(0xd24a3a), 0.7, 0.68, 0.09, 0.3);
    p.Cylinder(0.3, 0.26, 0.035, 0.0, 0.55, Metal);
}

void Microchip(ArtPainter& p, double t) {
    Plot(p, Rgb::Hex(0xc8ccd0));
    p.Shadow(0.5, 0.5, 0.28, 0.24);
    p.Box(0.2, 0.22, 0.8, 0.78, 0.0, 0.18, Rgb::Hex(0xf2f4f6));
    // Glass band and a blue glass tower.
    Rgb glass = Rgb::Hex(0x3f8fd1);
    // The band runs round both visible walls between heights 0.07 and 0.13. The left part is
    // lighter, as that side faces the light.
    p.Fill({p.Project(0.2, 0.22, 0.07), p.Project(0.8, 0.22, 0.07), p.Project(0.8, 0.22, 0.13),
            p.Project(0.2, 0.22, 0.13)},
           glass, 1.0, false);
    p.Fill({p.Project(0.2, 0.22, 0.07), p.Project(0.2, 0.78, 0.07), p.Project(0.2, 0.78, 0.13),
            p.Project(0.2, 0.22, 0.13)},
           glass.Shade(1.25f), 1.0, false);
    p.Box(0.4, 0.42, 0.66, 0.68, 0.18, 0.5, glass);
    for (int i = 1; i < 5; ++i) {
        // Floor lines at 0.244, 0.308, 0.372 and 0.436. A fifth step would land on the tower's top
        // edge at 0.5.
        double h = 0.18 + i * 0.064;
        Pt a = p.Project(0.4, 0.42, h), b = p.Project(0.66, 0.42, h), c = p.Project(0.4, 0.68, h);
        cairo_set_line_width(p.Cr(), 1.5);
        p.SetColor(Rgb::Hex(0xd8ecfa), 0.8);
        // From the far left corner round the near one to the right, so the line bends with the
        // walls.
        cairo_move_to(p.Cr(), c.x, c.y);
        cairo_line_to(p.Cr(), a.x, a.y);
        cairo_line_to(p.Cr(), b.x, b.y);
        cairo_stroke(p.Cr());
    }
    p.Cylinder(0.53, 0.55, 0.01, 0.5, 0.62, Metal);
    // The cosine is brightest at t = 0, so the still sprite, which is frame 0, shows the lamp
    // fully lit.
    Light(p, p.Project(0.53, 0.55, 0.63), 3.5, Rgb::Hex(0x7fe0ff), 0.5 + 0.5 * std::cos(Tau * t));
}

// Shared by the empty pad and the launch pad, so the two pictures line up when one replaces the
// other.
void Pad(ArtPainter& p) {
    Rgb slab = Rgb::Hex(0xb9b7b0);
    p.Shadow(0.5, 0.5, 0.34, 0.3, 0.22);
    p.Box(0.1, 0.1, 0.9, 0.9, 0.0, 0.04, slab);
    // A landing mark painted on the slab.
    Pt c = p.Project(0.5, 0.5, 0.04);
    cairo_save(p.Cr());
    cairo_translate(p.Cr(), c.x, c.y);
    // Squashes the circle to 56 by 28 pixels so that it lies flat. The stroke comes after the
    // restore and keeps an even 5 pixels.
    cairo_scale(p.Cr(), 1.0, 0.5);
    cairo_new_path(p.Cr());
    cairo_arc(p.Cr(), 0, 0, 56, 0, 2 * std::numbers::pi);
    cairo_restore(p.Cr());
    cairo_set_line_width(p.Cr(), 5.0);
    p.SetColor(Rgb::Hex(0xe0a53a));
    cairo_stroke(p.Cr());
    // Gantry tower at the back.
    p.Box(0.72, 0.7, 0.82, 0.8, 0.04, 0.75, Rgb::Hex(0xc9483a));
    // The arm starts at the tower's side, u = 0.72, and reaches towards the middle of the pad,
    // where the rocket stands.
    p.Box(0.6, 0.72, 0.72, 0.78, 0.5, 0.54, Rgb::Hex(0xc9483a));
}

void LaunchPad(ArtPainter& p, double t) {
    Pad(p);
    // A beacon on the gantry blinks twice a loop.
    const double blink = std::fmod(t * 2.0, 1.0) < 0.25 ? 1.0 : 0.0;
    Light(p, p.Project(0.77, 0.75, 0.78), 4.5, Rgb::Hex(0xff4a3a), blink);
    // The rocket.
    Rgb body = Rgb::Hex(0xf3f3f0);
    // The two side cones are painted before the body, which covers their inner halves.
    p.Cone(0.42, 0.44, 0.05, 0.04, 0.18, Rgb::Hex(0xc9483a));
    p.Cone(0.58, 0.58, 0.05, 0.04, 0.18, Rgb::Hex(0xc9483a));
    p.Cylinder(0.5, 0.5, 0.075, 0.06, 0.78, body);
    // Both sides of the window have the same u + v, 0.95, so its edges lie level on screen and it
    // faces the viewer.
    p.Fill(
        {p.Project(0.45, 0.5, 0.45), p.Project(0.5, 0.45, 0.45), p.Project(0.5, 0.45, 0.5), p.Project(0.45, 0.5, 0.5)},
        Rgb::Hex(0x3f8fd1), 1.0, false);
    // A little wider than the body, to cover its rim. The tip is 261 pixels above the pivot, which
    // leaves about 59 to the top of the sprite.
    p.Cone(0.5, 0.5, 0.076, 0.78, 1.02, Rgb::Hex(0xc9483a));
}

// The stand-by that Frame draws for a type with no entry in Drawers.
void Workshop(ArtPainter& p) {
    Plot(p);
    p.Shadow(0.5, 0.55, 0.22, 0.18);
    p.Box(0.28, 0.3, 0.72, 0.75, 0.0, 0.18, Wall);
    p.GableRoof(0.26, 0.28, 0.74, 0.77, 0.18, 0.1, RoofBlue, true);
}

// Draws a building at a time of its loop (0 to 1); `moves` when the time changes the picture.
struct Drawing {
    // Given t from 0 up to but not including 1, and a painter whose picture is still empty.
    std::function<void(ArtPainter&, double)> draw;
    bool moves = false;
};
// Wraps a drawer without motion so that it fits the table; the time is dropped.
Drawing Still(void (*draw)(ArtPainter&)) {
    return {[draw](ArtPainter& p, double) { draw(p); }, false};
}
Drawing Moving(std::function<void(ArtPainter&, double)> draw) { return {std::move(draw), true}; }

const std::map<std::string, Drawing>& Drawers() {
    // Lookups pass the name through Normalized first, so a key must be spelt the way that function
    // returns it or it will not be found. Several names may share one drawer.
    static const std::map<std::string, Drawing> drawers{
        {"farm", Moving(Farm)},
        {"city", Moving(City)},
        {"homes", Moving(City)},
        {"lumber", Still(Lumber)},
        {"lumber camp", Still(Lumber)},
        {"planks", Moving(Planks)},
        {"sawmill", Moving(Planks)},
        {"quarry", Still(Quarry)},
        {"stone", Still(Quarry)},
        {"ironworks", Moving([](ArtPainter& p, double t) { Furnace(p, Brick, Rgb::Hex(0xff8c2a), 1, t); })},
        {"iron", Moving([](ArtPainter& p, double t) { Furnace(p, Brick, Rgb::Hex(0xff8c2a), 1, t); })},
        {"coal", Moving([](ArtPainter& p, double t) { Mine(p, Rgb::Hex(0x2a2a2e), t); })},
        {"coal mine", Moving([](ArtPainter& p, double t) { Mine(p, Rgb::Hex(0x2a2a2e), t); })},
        {"steel", Still(Steel)},
        {"steelworks", Still(Steel)},
        {"cement", Still(Cement)},
        {"concrete", Still(ConcretePlant)},
        {"concrete plant", Still(ConcretePlant)},
        {"copper", Moving([](ArtPainter& p, double t) { Mine(p, Rgb::Hex(0xc8743a), t); })},
        {"copper mine", Moving([](ArtPainter& p, double t) { Mine(p, Rgb::Hex(0xc8743a), t); })},
        {"gold", Moving([](ArtPainter& p, double t) { Mine(p, Rgb::Hex(0xf0c23a), t); })},
        {"oil", Still(OilPump)},
        {"oil rig", Moving(OilRig)},
        {"plastic", Still(Plastic)},
        {"plastics factory", Still(Plastic)},
        {"microchip", Moving(Microchip)},
        {"microchips", Moving(Microchip)},
        {"chip factory", Moving(Microchip)},
        {"fuel", Still(FuelPlant)},
        {"fuel plant", Still(FuelPlant)},
        {"launch pad", Moving(LaunchPad)},
    };
    return drawers;
}

} // namespace

// Each name here needs a key in Drawers, or its picture would be the workshop.
const std::vector<std::string>& BuildingArt::Types() {
    // The building table's types (the drawers also answer to the products' names: "lumber", "steel" ...).
    static const std::vector<std::string> types{
        "farm",           "lumber camp", "city",         "sawmill",    "quarry",    "cement",
        "concrete plant", "coal mine",   "ironworks",    "steelworks", "oil rig",   "plastics factory",
        "copper mine",    "gold",        "chip factory", "fuel plant", "launch pad"};
    return types;
}

// Lets a caller tell a real building from a name that Frame would draw as a workshop.
bool BuildingArt::Has(const std::string& type) { return Drawers().count(Normalized(type)) != 0; }

bool BuildingArt::IsEmptyPad(const std::string& name) {
    const std::string n = Normalized(name);
    return n == EmptyPadName() || n == "launch pad empty";
}

// Frame 0 doubles as the still picture, so a building does not jump when its loop starts.
ArtImage BuildingArt::Sprite(const std::string& type) { return Frame(type, 0); }

// A type without a drawer counts as still, matching the workshop it is drawn as.
bool BuildingArt::Moves(const std::string& type) {
    auto it = Drawers().find(Normalized(type));
    return it != Drawers().end() && it->second.moves;
}

ArtImage BuildingArt::Frame(const std::string& type, int frame) {
    ArtPainter p = ArtPainter::ForSprite();
    auto it = Drawers().find(Normalized(type));
    // Wraps any number into the loop, negatives included: -1 becomes the last frame. Since f stays
    // below Frames, t does not reach 1 and the first picture is not shown twice in a row.
    const int f = ((frame % Frames) + Frames) % Frames;
    if (it != Drawers().end())
        it->second.draw(p, static_cast<double>(f) / Frames);
    else
        Workshop(p);
    // All frames of a building carry the same name; the frame number is not part of it.
    return p.Finish(Name(type));
}

ArtImage BuildingArt::EmptyPad() {
    ArtPainter p = ArtPainter::ForSprite();
    Pad(p);
    return p.Finish(EmptyPadName());
}

// The order matters: SelectPieces pairs each name with the strokes at the same index, and
// ArtAtlas::Draw picks the picture by the index of its name.
const std::vector<std::string>& BuildingArt::SelectPieceNames() {
    static const std::vector<std::string> names{"select/floor", "select/north",     "select/northeast", "select/east",
                                                "select/south", "select/southwest", "select/west"};
    return names;
}

std::vector<ArtImage> BuildingArt::SelectPieces() {
    std::vector<ArtImage> pieces;
    const auto& names = SelectPieceNames();
    Rgb gold = Rgb::Hex(0xffd24a);
    // Which cell corners each piece joins, as (u, v) pairs in cell space; glowing strokes.
    const std::vector<std::vector<std::pair<double, double>>> strokes{
        {},                             // floor: a translucent fill instead
        {{1, 0.15}, {1, 1}, {0.15, 1}}, // north: around the top corner
        {{0, 1}, {1, 1}, {1, 0}},       // northeast: the back half (two upper edges)
        {{0.15, 0}, {1, 0}, {1, 0.85}}, // east: around the right corner
        {{0.85, 0}, {0, 0}, {0, 0.85}}, // south: around the bottom corner
        {{0, 1}, {0, 0}, {1, 0}},       // southwest: the front half (two lower edges)
        {{0, 0.15}, {0, 1}, {0.85, 1}}, // west: around the left corner
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        ArtPainter p = ArtPainter::ForSprite();
        // Index 0 is the floor, the one piece without strokes.
        if (i == 0) {
            p.Fill({p.Project(0, 0), p.Project(1, 0), p.Project(1, 1), p.Project(0, 1)}, gold, 0.25, false);
        } else {
            // The path is built anew in each pass because stroking uses it up. Passes go from wide
            // to narrow, so the later ones stay visible on top.
            for (int pass = 0; pass < 3; ++pass) {
                cairo_new_path(p.Cr());
                for (std::size_t k = 0; k < strokes[i].size(); ++k) {
                    auto [u, v] = strokes[i][k];
                    // Pulls the strokes inside the cell: 0 becomes 0.05, 1 becomes 0.95 and 0.15
                    // becomes 0.185.
                    u = 0.05 + u * 0.9;
                    v = 0.05 + v * 0.9;
                    Pt q = p.Project(u, v, 0.0);
                    if (k == 0)
                        cairo_move_to(p.Cr(), q.x, q.y);
                    else
                        cairo_line_to(p.Cr(), q.x, q.y);
                }
                // A wide soft glow, a golden band and a bright core.
                const double widths[] = {26.0, 11.0, 4.0};
                cairo_set_line_width(p.Cr(), widths[pass]);
                if (pass == 0)
                    p.SetColor(gold, 0.25);
                else if (pass == 1)
                    p.SetColor(gold, 0.95);
                else
                    p.SetColor(Rgb::Hex(0xfffbe6), 1.0);
                cairo_stroke(p.Cr());
            }
        }
        pieces.push_back(p.Finish(names[i]));
    }
    return pieces;
}

ArtImage BuildingArt::TreasureMarker() {
    ArtPainter p = ArtPainter::ForSprite();
    // A red cross on the fog with a pin above it.
    Pt c = p.Project(0.5, 0.5, 0.0);
    cairo_t* cr = p.Cr();
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Halves the height so that the cross lies flat on the ground; its arms reach 34 pixels
    // sideways and 17 up and down.
    cairo_scale(cr, 1.0, 0.5);
    cairo_set_line_width(cr, 12.0);
    cairo_move_to(cr, -34, -34);
    cairo_line_to(cr, 34, 34);
    cairo_move_to(cr, 34, -34);
    cairo_line_to(cr, -34, 34);
    cairo_restore(cr);
    p.SetColor(Rgb::Hex(0xc7322b));
    cairo_stroke(cr);
    p.Cylinder(0.5, 0.5, 0.008, 0.0, 0.3, Dark);
    // The ball's lower end is at 0.36 - 0.07 = 0.29, just below the pin's top at 0.3, so no gap
    // shows between them.
    p.Ball(0.5, 0.5, 0.36, 0.07, Rgb::Hex(0xe0443a));
    return p.Finish(TreasureMarkerName());
}
