/*
 * Draws interface pictures with cairo when a name is first asked for and keeps the texture for
 * later calls. A table pairs each name with a drawing function; Find looks in the cache under name
 * and current density, and runs the function only when no live texture is there. The functions
 * draw in reference units on a UiCairo canvas, which applies the density itself, while slice
 * borders are multiplied by it here because they count texture pixels. Texture, Borders and Apply
 * all go through Find, and the contact sheet goes through Texture.
 */
#include "assets/UiArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>

#include "assets/UiArtPalette.h"
#include "assets/UiCairo.h"
#include "assets/UiIconArt.h"
#include "engine/ui/UiCanvas.h"

namespace UiArt {

namespace {
using namespace UiPalette;

// Texture and borders are cached together because the borders only fit the density the texture was
// drawn at. They stay zero for pictures that are not sliced.
struct Entry {
    engine::TextureId texture = 0;
    engine::UiBorders borders{};
};

// Taking off 0.05 before rounding up keeps a scale just over a whole step on that step: 1.04 gives
// 1, 1.3 gives 2, and 3.5 gives 4, which is clamped to 3.
double ArtScale() {
    // Enough pixels for the screen (reference 1x up to 3x), whole steps so strokes stay crisp.
    return std::clamp(std::ceil(static_cast<double>(engine::UiCanvas::Scale()) - 0.05), 1.0, 3.0);
}

// A rounded box with a lit fill, a rim, a highlight along the top and a soft shadow to the lower right.
void Box(UiCairo& c, double x, double y, double w, double h, double r, Rgb fill, Rgb rim, bool raised = true) {
    cairo_t* cr = c.Cr();
    // The shadow fills paths of its own, so it comes before the box outline is added; a pending
    // outline would be filled with it.
    if (raised) c.Shadow(x, y, w, h, r, 0.22);
    c.RoundedRect(x, y, w, h, r);
    c.LitFill(fill, x, y, w, h);
    c.Stroke(rim, 4.0);
    // LitFill and Stroke keep the path. Without this the highlight's fill would also cover the box
    // outline and lighten the rim.
    cairo_new_path(cr);
    // Highlight: a thin light arc inside the top edge.
    c.RoundedRect(x + 5, y + 5, w - 10, h * 0.45, std::max(2.0, r - 5), true, true, false, false);
    // The light fades to nothing at 0.45 of the height, 5 units above the end of the highlight
    // shape, so its square lower corners leave no visible edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Turns a border in reference units into texture pixels, the same on all four sides: 40 at density
// 2 becomes 80.
Entry Finish(const UiCairo& c, double border) {
    const float b = static_cast<float>(border * ArtScale());
    return {c.ToTexture(), {b, b, b, b}};
}

// The border of 40 must enclose the rounded corners, or slicing would stretch them: the raised box
// starts at 6 with radius 28, so its left corners end at 34. The space left at the right and
// bottom of the canvas holds the shadow.
Entry Panel(Rgb fill, Rgb rim, bool indented) {
    UiCairo c(112, 112, ArtScale());
    if (indented) {
        // Sunk into the panel: shade at the top-left, light at the bottom-right.
        c.RoundedRect(6, 6, 96, 96, 26);
        c.LitFill(fill.Shade(0.92f), 6, 6, 96, 96);
        c.Stroke(rim.Shade(0.9f), 3.0);
        cairo_new_path(c.Cr());
        c.RoundedRect(9, 9, 90, 90, 23);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 9, 0, 40);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.18);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.0);
        cairo_set_source(c.Cr(), g);
        cairo_fill(c.Cr());
        cairo_pattern_destroy(g);
    } else {
        Box(c, 6, 4, 96, 96, 28, fill, rim);
    }
    return Finish(c, 40);
}

Entry Button(Rgb colour, bool pressed) {
    UiCairo c(112, 112, ArtScale());
    cairo_t* cr = c.Cr();
    const double lip = pressed ? 2 : 9; // the button's front face, seen below its top
    c.Shadow(6, 6, 96, 92, 26, pressed ? 0.12 : 0.25);
    c.RoundedRect(6, 6, 96, 92, 26);
    c.SetColor(colour.Shade(0.62f));
    cairo_fill(cr);
    // The dark face always spans 6 to 98. Released, the top covers 6 to 89 and leaves 9 units of
    // face below; pressed, it covers 12 to 96 and leaves 2. The top moves while the outer shape
    // stays put, so swapping the two pictures does not shift the button.
    const double top = pressed ? 12 : 6;
    c.RoundedRect(6, top, 96, 92 - lip - (top - 6), 26);
    c.LitFill(pressed ? colour.Shade(0.88f) : colour, 6, top, 96, 92 - lip);
    c.Stroke(colour.Shade(0.55f), 3.0);
    cairo_new_path(cr);
    if (!pressed) {
        c.RoundedRect(12, top + 5, 84, 30, 20, true, true, false, false);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top + 5, 0, top + 35);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.38);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    return Finish(c, 40);
}

// Tabs stand on the panel below them: rounded at the top, open at the bottom; the outer tabs of a strip
// round their outer corner more.
Entry Tab(int side, bool selected) { // side: -1 left, 0 centre, 1 right
    UiCairo c(128, 104, ArtScale());
    cairo_t* cr = c.Cr();
    // Both states reach the canvas bottom at 104, so a selected tab stands 10 units taller than
    // the others.
    const double top = selected ? 4 : 14;
    const double h = 104 - top;
    const Rgb fill = selected ? Parchment : Sand.Shade(0.9f);
    const double big = 30, small = 14;
    const double rl = side < 0 ? big : small, rr = side > 0 ? big : small;
    const double x = 4, w = 120;
    const double pi = std::numbers::pi;
    cairo_new_path(cr);
    cairo_move_to(cr, x, top + h);
    cairo_arc(cr, x + rl, top + rl, rl, pi, 3 * pi / 2);
    cairo_arc(cr, x + w - rr, top + rr, rr, -pi / 2, 0);
    cairo_line_to(cr, x + w, top + h);
    cairo_close_path(cr);
    c.LitFill(fill, x, top, w, h);
    // The same outline again, but left open at the bottom, so the stroke draws no line between the
    // tab and its panel.
    cairo_new_path(cr);
    cairo_move_to(cr, x, top + h);
    cairo_arc(cr, x + rl, top + rl, rl, pi, 3 * pi / 2);
    cairo_arc(cr, x + w - rr, top + rr, rr, -pi / 2, 0);
    cairo_line_to(cr, x + w, top + h);
    c.Stroke(ParchmentEdge, 4.0);
    cairo_new_path(cr);
    if (!selected) { // a shade along the bottom: it lies behind the panel
        cairo_rectangle(cr, x, top + h - 14, w, 14);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top + h - 14, 0, top + h);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.22);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The borders are not equal on all sides, so they are scaled here instead of in Finish.
    const float s = static_cast<float>(ArtScale());
    return {c.ToTexture(), {40 * s, 8 * s, 40 * s, 40 * s}};
}

void CentredText(UiCairo& c, const std::string& text, double cx, double cy, double size, Rgb colour) {
    cairo_t* cr = c.Cr();
    c.Font(true, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // y_bearing is the distance from the baseline to the top of the ink, negative upwards. With cy
    // 34, bearing -22 and height 22 the baseline lands at 45 and the ink spans 23 to 45, centred
    // on 34. The font must be set before measuring.
    cairo_move_to(cr, cx - e.x_advance / 2, cy - e.y_bearing - e.height / 2);
    c.SetColor(colour);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

Entry Badge(const std::string& text) {
    UiCairo c(72, 72, ArtScale());
    c.Shadow(8, 8, 56, 56, 28, 0.3);
    c.Circle(36, 34, 28);
    c.LitFill(Brick, 8, 6, 56, 56);
    c.Stroke(Rgb{1, 1, 1}, 5.0);
    cairo_new_path(c.Cr());
    // Longer text such as "9+" gets a smaller size to fit the disc; empty text leaves the disc
    // bare.
    if (!text.empty()) CentredText(c, text, 36, 34, text.size() > 1 ? 30 : 36, Rgb{1, 1, 1});
    return {c.ToTexture(), {}};
}

// A round button face with a symbol drawn by `symbol` in white.
Entry RoundSymbol(Rgb colour, const std::function<void(cairo_t*)>& symbol) {
    UiCairo c(80, 80, ArtScale());
    cairo_t* cr = c.Cr();
    c.Shadow(8, 8, 64, 64, 32, 0.25);
    c.Circle(40, 38, 32);
    c.LitFill(colour, 8, 6, 64, 64);
    c.Stroke(colour.Shade(0.55f), 3.0);
    cairo_new_path(cr);
    // Colour and width are set before the callback, which only needs to add line segments around
    // the disc's centre (40, 38); the single stroke afterwards draws them all.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 9);
    symbol(cr);
    cairo_stroke(cr);
    return {c.ToTexture(), {}};
}

Entry Check() {
    UiCairo c(72, 72, ArtScale());
    cairo_t* cr = c.Cr();
    // The wide dark pass goes first and the narrow light one over it, which leaves an outline of
    // (16 - 9) / 2 = 3.5 units on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 12, 38);
        cairo_line_to(cr, 29, 55);
        cairo_line_to(cr, 60, 16);
        if (pass == 0)
            c.Stroke(Grass.Shade(0.5f), 16);
        else
            c.Stroke(GrassLight, 9);
        cairo_new_path(cr);
    }
    return {c.ToTexture(), {}};
}

Entry Lock() {
    UiCairo c(72, 80, ArtScale());
    cairo_t* cr = c.Cr();
    // Shackle, then the body over it.
    cairo_arc(cr, 36, 34, 17, std::numbers::pi, 2 * std::numbers::pi);
    // The arc runs over the top and ends at the right (36 + 17 = 53), so the right leg continues
    // it, while the left leg needs a move back to 19.
    cairo_line_to(cr, 53, 40);
    cairo_move_to(cr, 19, 34);
    cairo_line_to(cr, 19, 40);
    c.Stroke(Stone.Shade(0.6f), 11);
    c.Stroke(Stone.Mix(Rgb{1, 1, 1}, 0.3f), 6);
    cairo_new_path(cr);
    c.Shadow(10, 38, 52, 36, 8, 0.25);
    c.RoundedRect(10, 36, 52, 36, 8);
    c.LitFill(Gold, 10, 36, 52, 36);
    c.Stroke(Dirt, 3);
    cairo_new_path(cr);
    c.Circle(36, 50, 5);
    c.SetColor(Ink);
    cairo_fill(cr);
    cairo_rectangle(cr, 34, 52, 4, 10);
    cairo_fill(cr);
    return {c.ToTexture(), {}};
}

Entry Arrow(double angle) {
    UiCairo c(72, 72, ArtScale());
    cairo_t* cr = c.Cr();
    // The shape points right around the origin and is turned about the canvas centre. As y grows
    // downwards, a positive angle turns clockwise: pi / 2 takes the tip from (14, 0) to (0, 14),
    // pointing down.
    cairo_translate(cr, 36, 36);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -10, -22);
    cairo_line_to(cr, 14, 0);
    cairo_line_to(cr, -10, 22);
    c.Stroke(Ink, 17);
    c.Stroke(Rgb{1, 1, 1}, 9);
    cairo_new_path(cr);
    return {c.ToTexture(), {}};
}

// Only two borders are set, so the bar stretches along its length while its rounded ends keep
// their shape.
Entry Line(Rgb colour) {
    UiCairo c(32, 8, ArtScale());
    c.RoundedRect(1, 2, 30, 4, 2);
    c.SetColor(colour);
    cairo_fill(c.Cr());
    const float s = static_cast<float>(ArtScale());
    return {c.ToTexture(), {6 * s, 0, 6 * s, 0}};
}

using Drawer = std::function<Entry()>;

// Built once, on the first call, without drawing anything. The order of insertion is the order
// Names returns.
const std::vector<std::pair<std::string, Drawer>>& Drawers() {
    static const std::vector<std::pair<std::string, Drawer>> drawers = [] {
        std::vector<std::pair<std::string, Drawer>> d;
        d.emplace_back("panel", [] { return Panel(Parchment, ParchmentEdge, false); });
        d.emplace_back("panel/indented", [] { return Panel(Parchment, ParchmentEdge, true); });
        d.emplace_back("panel/white", [] { return Panel(Rgb{1, 1, 1}, Stone, false); });
        d.emplace_back("panel/bronze", [] { return Panel(Parchment, Bronze, false); });
        d.emplace_back("panel/silver", [] { return Panel(Parchment.Mix(Silver, 0.3f), Silver.Shade(0.7f), false); });
        d.emplace_back("panel/gold", [] { return Panel(Parchment.Mix(Gold, 0.2f), Gold.Shade(0.75f), false); });
        const std::pair<const char*, Rgb> buttons[] = {
            {"default", Sea}, {"green", Grass}, {"red", Brick}, {"gray", Stone}, {"white", Rgb{1, 1, 1}}};
        for (const auto& [name, colour] : buttons) {
            // The colour is copied into the lambdas because the array it comes from is gone by the
            // time a drawer runs.
            const Rgb c = colour;
            d.emplace_back(std::string("button/") + name, [c] { return Button(c, false); });
            d.emplace_back(std::string("button/") + name + "/pressed", [c] { return Button(c, true); });
        }
        const std::pair<const char*, int> tabs[] = {{"left", -1}, {"center", 0}, {"right", 1}};
        for (const auto& [name, side] : tabs) {
            const int s = side;
            d.emplace_back(std::string("tab/") + name, [s] { return Tab(s, false); });
            d.emplace_back(std::string("tab/") + name + "/selected", [s] { return Tab(s, true); });
        }
        d.emplace_back("badge", [] { return Badge(""); });
        for (int i = 0; i <= 9; ++i)
            d.emplace_back("badge/" + std::to_string(i), [i] { return Badge(std::to_string(i)); });
        d.emplace_back("badge/9+", [] { return Badge("9+"); });
        d.emplace_back("close", [] {
            return RoundSymbol(Brick, [](cairo_t* cr) {
                cairo_move_to(cr, 28, 26);
                cairo_line_to(cr, 52, 50);
                cairo_move_to(cr, 52, 26);
                cairo_line_to(cr, 28, 50);
            });
        });
        d.emplace_back("add", [] {
            return RoundSymbol(Grass, [](cairo_t* cr) {
                cairo_move_to(cr, 40, 22);
                cairo_line_to(cr, 40, 54);
                cairo_move_to(cr, 24, 38);
                cairo_line_to(cr, 56, 38);
            });
        });
        d.emplace_back("minus", [] {
            return RoundSymbol(Brick, [](cairo_t* cr) {
                cairo_move_to(cr, 24, 38);
                cairo_line_to(cr, 56, 38);
            });
        });
        d.emplace_back("check", Check);
        d.emplace_back("lock", Lock);
        d.emplace_back("line", [] { return Line(ParchmentEdge); });
        const double pi = std::numbers::pi;
        d.emplace_back("arrow/right", [] { return Arrow(0); });
        d.emplace_back("arrow/down", [pi] { return Arrow(pi / 2); });
        d.emplace_back("arrow/left", [pi] { return Arrow(pi); });
        d.emplace_back("arrow/up", [pi] { return Arrow(-pi / 2); });
        // The density is read when an icon is drawn, not when the table is built, so each density
        // gets its own picture.
        for (const std::string& icon : UiIconArt::Names())
            d.emplace_back("icon/" + icon, [icon] { return Entry{UiIconArt::Draw(icon, ArtScale()), {}}; });
        return d;
    }();
    return drawers;
}

// Drawn pictures by name and density (a window resized to another density draws them again, keeping the
// ones in use).
std::map<std::pair<std::string, double>, Entry>& Drawn() {
    static std::map<std::pair<std::string, double>, Entry> drawn;
    return drawn;
}

// The returned pointer stays valid when further pictures are added, since a std::map does not move
// its elements; a redraw overwrites the entry in place.
const Entry* Find(const std::string& name) {
    auto& drawn = Drawn();
    const auto key = std::make_pair(name, ArtScale());
    // An entry whose texture no longer exists counts as missing and is drawn again under the same
    // key.
    if (auto it = drawn.find(key); it != drawn.end() && engine::Texture::Exists(it->second.texture)) return &it->second;
    // An unknown name stores nothing, so it is searched for again on the next call.
    for (const auto& [n, draw] : Drawers())
        if (n == name) return &(drawn[key] = draw());
    return nullptr;
}
} // namespace

engine::TextureId Texture(const std::string& name) {
    const Entry* e = Find(name);
    return e ? e->texture : 0;
}

// Draws the picture too if it is not cached yet. The result belongs to the current density and
// must be used with a texture of that density.
engine::UiBorders Borders(const std::string& name) {
    const Entry* e = Find(name);
    return e ? e->borders : engine::UiBorders{};
}

float PixelsPerUnit() { return static_cast<float>(ArtScale()); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [n, d] : Drawers()) names.push_back(n);
    return names;
}

// All three values depend on the density, so they are set together, and an image has to be applied
// again after the density changes. An unknown name clears texture and borders.
void Apply(engine::UiImage& image, const std::string& name) {
    image.texture = Texture(name);
    image.slice = Borders(name);
    image.pixelsPerUnit = PixelsPerUnit();
}

} // namespace UiArt

namespace UiArt {

bool WriteContactSheet(const std::string& file) {
    const std::vector<std::string> names = Names();
    const double scale = PixelsPerUnit();
    constexpr int Columns = 8;
    constexpr double CellW = 176, CellH = 200;
    // Rounds up so a partly filled last row gets its space: 9 names give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((names.size() + Columns - 1) / Columns);
    const int w = static_cast<int>(Columns * CellW), h = static_cast<int>(rows * CellH + 20);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(sheet);
    // The sea of the map behind everything, so light art shows its edges.
    cairo_set_source_rgb(cr, 0.16, 0.40, 0.60);
    cairo_paint(cr);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::TextureId id = Texture(names[i]);
        const double cx = (static_cast<double>(i % Columns) + 0.5) * CellW;
        const double top = static_cast<double>(i / Columns) * CellH + 12;
        const int tw = engine::Texture::Width(id), th = engine::Texture::Height(id);
        const auto* px = engine::Texture::Pixels(id);
        if (px && tw > 0 && th > 0) {
            cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
            unsigned char* data = cairo_image_surface_get_data(pic);
            const int stride = cairo_image_surface_get_stride(pic);
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x) {
                    const std::uint8_t* p = &(*px)[(static_cast<std::size_t>(y) * tw + x) * 4];
                    // Textures hold straight alpha but cairo's ARGB32 wants colours already
                    // multiplied by it, rounded here: 200 at alpha 128 becomes (25600 + 127) / 255
                    // = 100.
                    const std::uint32_t a = p[3];
                    const std::uint32_t v = (a << 24) | ((p[0] * a + 127) / 255 << 16) | ((p[1] * a + 127) / 255 << 8) |
                                            ((p[2] * a + 127) / 255);
                    std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &v, 4);
                }
            // Cairo must be told that the pixels were written directly, past its own drawing
            // calls.
            cairo_surface_mark_dirty(pic);
            // Shrinks large pictures to 150 pixels but never enlarges small ones: 336 wide gives
            // 0.446, 112 wide stays at 1. The label is written even when there is no picture.
            const double fit = std::min(1.0, std::min(150.0 / tw, 150.0 / th));
            cairo_save(cr);
            cairo_translate(cr, cx - tw * fit / 2, top + (150 - th * fit) / 2);
            cairo_scale(cr, fit, fit);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(pic);
        }
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 14);
        cairo_text_extents_t e;
        cairo_text_extents(cr, names[i].c_str(), &e);
        cairo_move_to(cr, cx - e.x_advance / 2, top + 172);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.92);
        cairo_show_text(cr, names[i].c_str());
    }
    (void)scale;
    cairo_destroy(cr);
    // A surface that could not be created also ends here as false, because cairo carries the error
    // along to the write.
    const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

} // namespace UiArt
