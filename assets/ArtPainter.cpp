// Isometric drawing helpers over cairo.
#include "assets/ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The painter owns the surface and its context. A new surface is fully transparent, so whatever no
// drawer touches stays clear in the finished picture.
ArtPainter::ArtPainter(int width_, int height_, float pivotX_, float pivotY_)
    : width(width_), height(height_), pivotX(pivotX_), pivotY(pivotY_) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// The sprite is 256 by 384 pixels with its pivot at (128, 320). The cell's bottom corner then
// falls on the lower edge, y = 384, and its top corner on y = 256, which leaves 256 pixels for
// what rises behind it.
ArtPainter ArtPainter::ForSprite() {
    return ArtPainter(ArtScale::TileWidth, ArtScale::SpriteHeight, ArtScale::TileWidth * 0.5f,
                      static_cast<float>(ArtScale::SpriteHeight) - ArtScale::TileHeight * 0.5f);
}

ArtPainter::ArtPainter(ArtPainter&& o) noexcept
    : surface(o.surface), cr(o.cr), width(o.width), height(o.height), pivotX(o.pivotX), pivotY(o.pivotY) {
    // The source gives up both handles, so its destructor frees nothing and they are released
    // once.
    o.surface = nullptr;
    o.cr = nullptr;
}

ArtPainter::~ArtPainter() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
}

Pt ArtPainter::Project(double u, double v, double h) const { return ProjectCell(pivotX, pivotY, u, v, h); }

void ArtPainter::SetColor(Rgb c, double alpha) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {
void AddStop(cairo_pattern_t* grad, double offset, Rgb c) {
    cairo_pattern_add_color_stop_rgb(grad, offset, c.r, c.g, c.b);
}
} // namespace

void ArtPainter::FillShaded(cairo_pattern_t* grad, Rgb outline, double outlineAlpha, double lineWidth) const {
    cairo_set_source(cr, grad);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so the caller's can be dropped here; a
    // caller must not use the gradient after this call.
    cairo_pattern_destroy(grad);
    SetColor(outline, outlineAlpha);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// Replaces the current path and leaves it for the caller to fill or stroke. The points are joined
// in the order given, so they must run round the shape.
void ArtPainter::Polygon(const std::vector<Pt>& points) const {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, points[i].x, points[i].y);
        else
            cairo_line_to(cr, points[i].x, points[i].y);
    }
    cairo_close_path(cr);
}

void ArtPainter::Fill(const std::vector<Pt>& points, Rgb c, double alpha, bool outline) const {
    Polygon(points);
    SetColor(c, alpha);
    // The outline is the fill colour darkened, and its opacity follows alpha, so a translucent
    // shape gets a fainter edge. Either way the path is used up on return.
    if (outline) {
        cairo_fill_preserve(cr);
        SetColor(c.Shade(0.55f), 0.55 * alpha);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// Only the three faces turned to the viewer are painted. Nothing sorts by depth, so callers have
// to draw what stands farther back, with the larger u + v, first.
void ArtPainter::Box(double u0, double v0, double u1, double v1, double h0, double h1, Rgb c) const {
    // Left face: the u0 side; right face: the v0 side; each darkens a little towards the ground.
    auto face = [&](std::vector<Pt> pts, Rgb col) {
        Polygon(pts);
        // The first two points must be the ground edge and the last two the upper edge, since the
        // gradient's ends are read from them.
        double top = std::min(pts[2].y, pts[3].y), bottom = std::max(pts[0].y, pts[1].y);
        cairo_pattern_t* grad = cairo_pattern_create_linear(0, top, 0, bottom);
        AddStop(grad, 0, col);
        AddStop(grad, 1, col.Shade(0.86f));
        FillShaded(grad, col.Shade(0.5f), 0.5, 1.4);
    };
    face({Project(u0, v0, h0), Project(u0, v1, h0), Project(u0, v1, h1), Project(u0, v0, h1)}, c.Shade(LeftLight));
    face({Project(u0, v0, h0), Project(u1, v0, h0), Project(u1, v0, h1), Project(u0, v0, h1)}, c.Shade(RightLight));
    Fill({Project(u0, v0, h1), Project(u1, v0, h1), Project(u1, v1, h1), Project(u0, v1, h1)}, c.Shade(TopLight));
}

void ArtPainter::GableRoof(double u0, double v0, double u1, double v1, double h0, double rise, Rgb c,
                           bool alongU) const {
    double top = h0 + rise;
    if (alongU) {
        // The ridge runs halfway between the v sides. The gable end is mixed with a cream tone,
        // which sets it apart from the slopes.
        double vm = (v0 + v1) * 0.5;
        // gable end at u0 (lit), roof slope facing -v (shade) and the one facing +v (lit, mostly hidden)
        Fill({Project(u0, v0, h0), Project(u0, v1, h0), Project(u0, vm, top)},
             c.Shade(0.9f).Mix(Rgb{0.9f, 0.85f, 0.75f}, 0.3f));
        Fill({Project(u0, v0, h0), Project(u1, v0, h0), Project(u1, vm, top), Project(u0, vm, top)}, c.Shade(0.78f));
        Fill({Project(u0, v1, h0), Project(u0, vm, top), Project(u1, vm, top), Project(u1, v1, h0)}, c.Shade(1.05f));
    } else {
        // Here the gable end lies on the shaded v0 side, hence 0.7 instead of 0.9, and the slope
        // towards u0 takes the light.
        double um = (u0 + u1) * 0.5;
        Fill({Project(u0, v0, h0), Project(u1, v0, h0), Project(um, v0, top)},
             c.Shade(0.7f).Mix(Rgb{0.9f, 0.85f, 0.75f}, 0.2f));
        Fill({Project(u0, v0, h0), Project(u0, v1, h0), Project(um, v1, top), Project(um, v0, top)}, c.Shade(1.0f));
        Fill({Project(u1, v0, h0), Project(um, v0, top), Project(um, v1, top), Project(u1, v1, h0)}, c.Shade(0.72f));
    }
}

// Only the two near faces are drawn, so the apex must rise above the far corner on screen. The
// city's roof, 0.26 by 0.24 with a rise of 0.1, lifts its apex 25.6 pixels, against 16 for that
// corner.
void ArtPainter::PyramidRoof(double u0, double v0, double u1, double v1, double h0, double rise, Rgb c) const {
    Pt apex = Project((u0 + u1) * 0.5, (v0 + v1) * 0.5, h0 + rise);
    Fill({Project(u0, v0, h0), Project(u0, v1, h0), apex}, c.Shade(LeftLight + 0.08f));
    Fill({Project(u0, v0, h0), Project(u1, v0, h0), apex}, c.Shade(RightLight + 0.08f));
}

void ArtPainter::Cylinder(double cu, double cv, double radius, double h0, double h1, Rgb c) const {
    const double w = Scale();
    Pt base = Project(cu, cv, h0), top = Project(cu, cv, h1);
    // On a ground circle u - v reaches radius times the square root of 2, which sets the
    // half-width; the height is half of it. A radius of 0.1 gives 18.1 by 9.05 pixels.
    double rx = radius * w * 0.5 * std::numbers::sqrt2, ry = rx * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, base.x - rx, top.y);
    cairo_line_to(cr, base.x - rx, base.y);
    // The scale applies only while the arc is added. Restoring before the stroke keeps the outline
    // equally thick all round.
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_scale(cr, rx, ry);
    // With y pointing down, going from pi back to 0 passes through the lower half, the near rim of
    // the base.
    cairo_arc_negative(cr, 0, 0, 1, std::numbers::pi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, base.x + rx, top.y);
    cairo_close_path(cr);
    // The gradient runs across the body, brightest at 30 percent from the left, where the light
    // comes from.
    cairo_pattern_t* grad = cairo_pattern_create_linear(base.x - rx, 0, base.x + rx, 0);
    AddStop(grad, 0, c.Shade(0.8f));
    AddStop(grad, 0.3, c.Shade(0.95f));
    AddStop(grad, 1, c.Shade(0.55f));
    FillShaded(grad, c.Shade(0.45f), 0.5, 1.4);
    // The lid goes on last and covers the flat upper end of the body. Its outline uses the line
    // width FillShaded set.
    cairo_save(cr);
    cairo_translate(cr, top.x, top.y);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    SetColor(c.Shade(1.08f));
    cairo_fill_preserve(cr);
    SetColor(c.Shade(0.5f), 0.5);
    cairo_stroke(cr);
}

// The outline runs from the tip at h1 down the left side, round the near half of the base and
// back. The base is measured as in Cylinder, so equal radii fit together.
void ArtPainter::Cone(double cu, double cv, double radius, double h0, double h1, Rgb c) const {
    const double w = Scale();
    Pt base = Project(cu, cv, h0), apex = Project(cu, cv, h1);
    double rx = radius * w * 0.5 * std::numbers::sqrt2, ry = rx * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, apex.x, apex.y);
    cairo_line_to(cr, base.x - rx, base.y);
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, std::numbers::pi, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_pattern_t* grad = cairo_pattern_create_linear(base.x - rx, 0, base.x + rx, 0);
    AddStop(grad, 0, c.Shade(0.9f));
    AddStop(grad, 0.35, c.Shade(1.1f));
    AddStop(grad, 1, c.Shade(0.58f));
    FillShaded(grad, c.Shade(0.4f), 0.55, 1.3);
}

void ArtPainter::Ball(double cu, double cv, double h, double radius, Rgb c) const {
    const double w = Scale();
    Pt centre = Project(cu, cv, h);
    // A ball stays round on screen, so its radius is not foreshortened: 0.1 gives 25.6 pixels,
    // more than the 18.1 of a cylinder with the same radius.
    double r = radius * w;
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, r, 0, 2 * std::numbers::pi);
    // The inner circle sits up and to the left, which puts the highlight on the lit side. The
    // outer one is slightly larger than the ball, so the rim stops just short of the darkest
    // shade.
    cairo_pattern_t* grad =
        cairo_pattern_create_radial(centre.x - r * 0.4, centre.y - r * 0.45, r * 0.1, centre.x, centre.y, r * 1.05);
    AddStop(grad, 0, c.Shade(1.22f));
    AddStop(grad, 0.55, c);
    AddStop(grad, 1, c.Shade(0.6f));
    FillShaded(grad, c.Shade(0.4f), 0.5, 1.3);
}

// To be called before the body that casts it, which then covers the middle. The radii run along
// the screen's axes: 0.2 by 0.16 gives half-axes of 51.2 and 20.48 pixels, moved 17.92 right and
// 10.24 down.
void ArtPainter::Shadow(double cu, double cv, double rx, double ry, double alpha) const {
    const double w = Scale();
    Pt p = Project(cu, cv, 0.0);
    double px = p.x + rx * w * 0.35, py = p.y + ry * w * 0.25;
    double sx = rx * w, sy = ry * w * 0.5;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, sx, sy);
    // Built on the unit circle inside the scaled space, so the fade follows the ellipse.
    cairo_pattern_t* grad = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(grad, 0, 0.08, 0.1, 0.12, alpha);
    cairo_pattern_add_color_stop_rgba(grad, 0.6, 0.08, 0.1, 0.12, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(grad, 1, 0.08, 0.1, 0.12, 0);
    cairo_set_source(cr, grad);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
    cairo_restore(cr);
}

void ArtPainter::GroundEllipse(double cu, double cv, double rx, double ry, double h, Rgb c, double alpha) const {
    const double w = Scale();
    Pt p = Project(cu, cv, h);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, rx * w, ry * w * 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The scale is undone before stroking; otherwise the outline would be stretched along with the
    // ellipse.
    cairo_restore(cr);
    SetColor(c, alpha);
    cairo_fill_preserve(cr);
    SetColor(c.Shade(0.5f), 0.45 * alpha);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

ArtImage ArtPainter::Finish(std::string name) {
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    ArtImage image;
    image.name = std::move(name);
    image.width = width;
    image.height = height;
    image.pivotX = pivotX;
    image.pivotY = pivotY;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are reached through the stride, which may be larger than width * 4; the result is
        // packed without gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x]; // premultiplied, native-endian ARGB
            unsigned a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Clear pixels hold no colour and would divide by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
            } else {
                // Undoes the premultiplication with rounding: red 64 at alpha 128 becomes (64 *
                // 255 + 64) / 128 = 128.
                out[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
                out[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
                out[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
                out[3] = static_cast<std::uint8_t>(a);
            }
        }
    }
    return image;
}
