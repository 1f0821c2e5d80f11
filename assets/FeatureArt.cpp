// Trees, mountains and oil, drawn as sprites that stand on their map cell.
#include "assets/FeatureArt.h"

#include <algorithm>
#include <cmath>

#include "assets/ArtNoise.h"
#include "assets/ArtPainter.h"

namespace {

// Position in cell units, with size as a factor on all dimensions: a conifer of size 1 tops out at
// 0.54.
struct Tree {
    double u, v, size;
    bool conifer;
};

// Takes the list by value because it is reordered here. With no depth buffer, later shapes cover
// earlier ones, so a larger u + v, which lies further back, must be drawn first.
void DrawTrees(ArtPainter& p, std::vector<Tree> trees) {
    // Back (top of the screen) to front.
    std::stable_sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.u + a.v > b.u + b.v; });
    // All shadows go down before the first trunk, so no tree's shadow darkens another tree.
    for (const Tree& t : trees) p.Shadow(t.u, t.v, 0.13 * t.size, 0.11 * t.size, 0.3);
    Rgb trunk = Rgb::Hex(0x6b4a2e);
    for (const Tree& t : trees) {
        double s = t.size;
        if (t.conifer) {
            Rgb needle = Rgb::Hex(0x2f6b3c);
            p.Cylinder(t.u, t.v, 0.025 * s, 0.0, 0.08 * s, trunk);
            // Three cones, each narrower, higher and lighter; each starts below the tip of the one
            // before, which leaves no gap.
            p.Cone(t.u, t.v, 0.13 * s, 0.05 * s, 0.34 * s, needle.Shade(0.92f));
            p.Cone(t.u, t.v, 0.105 * s, 0.16 * s, 0.44 * s, needle);
            p.Cone(t.u, t.v, 0.075 * s, 0.27 * s, 0.54 * s, needle.Shade(1.08f));
        } else {
            Rgb leaf = Rgb::Hex(0x4c8f3a);
            p.Cylinder(t.u, t.v, 0.028 * s, 0.0, 0.16 * s, trunk);
            p.Ball(t.u, t.v, 0.25 * s, 0.085 * s, leaf.Shade(0.92f));
            p.Ball(t.u + 0.03 * s, t.v + 0.05 * s, 0.31 * s, 0.07 * s, leaf.Shade(1.05f));
        }
    }
}

ArtImage Forest(int variant) {
    ArtPainter p = ArtPainter::ForSprite();
    std::vector<Tree> trees;
    // A loose cluster whose layout comes from the variant number.
    const std::uint32_t seed = 900U + static_cast<std::uint32_t>(variant) * 17U;
    // Gives 4, 5 or 6 trees, relying on a variant that is not negative.
    int count = 4 + variant % 3;
    // Tries random spots and drops crowded ones. The limit of four tries per wanted tree ends the
    // loop when space runs out, so a cluster may have fewer trees than count. Variant 2 wants 6
    // and gets at most 24 tries.
    for (int i = 0; i < count * 4 && static_cast<int>(trees.size()) < count; ++i) {
        // The second argument of Hash keeps the draws for u, v, size and kind apart, while i and
        // the seed make them repeatable.
        double u = 0.2 + 0.6 * ArtNoise::Hash(i, 1, seed);
        double v = 0.2 + 0.6 * ArtNoise::Hash(i, 2, seed);
        bool crowded = false;
        for (const Tree& t : trees)
            if (std::hypot(t.u - u, t.v - v) < 0.22) crowded = true;
        if (crowded) continue;
        double size = 0.8 + 0.45 * ArtNoise::Hash(i, 3, seed);
        // The higher threshold makes even variants lean towards conifers, the lower one makes odd
        // variants lean towards broadleaf trees.
        bool conifer = ArtNoise::Hash(i, 4, seed) < (variant % 2 == 0 ? 0.7 : 0.3);
        trees.push_back({u, v, size, conifer});
    }
    DrawTrees(p, trees);
    return p.Finish(FeatureArt::Name("forest", variant));
}

// Shade of a mountain face from its normal; light from the upper left and above.
Rgb FaceShade(Rgb c, double nx, double ny, double nz) {
    // The normal need not be of unit length, but must not be zero. A face pointing straight up
    // gets l = 0.75 and a shade of 0.915; one turned away from the light stays at 0.45.
    double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    double l = (-0.47 * nx + 0.47 * ny + 0.75 * nz) / len;
    return c.Shade(static_cast<float>(0.45 + 0.62 * std::max(0.0, l)));
}

struct P3 {
    double u, v, h;
};

// Builds an eight-sided pyramid with an uneven base ring and paints its faces back to front, each
// with its snow on top. Only faces of this one peak are sorted, so callers must order whole peaks
// themselves.
void Peak(ArtPainter& p, double cu, double cv, double radius, double height, std::uint32_t seed) {
    Rgb rock = Rgb::Hex(0x8f8579), snow = Rgb::Hex(0xf2f5f8);
    constexpr int n = 8;
    std::vector<P3> ring;
    for (int i = 0; i < n; ++i) {
        double a = 2.0 * 3.14159265358979 * i / n + 0.2;
        double r = radius * (0.8 + 0.35 * ArtNoise::Hash(i, 0, seed));
        ring.push_back({cu + std::cos(a) * r, cv + std::sin(a) * r, 0.0});
    }
    P3 apex{cu + 0.03, cv + 0.02, height};
    p.Shadow(cu, cv, radius * 0.85, radius * 0.75, 0.3);
    // Faces sorted back to front by their middle's depth.
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    // The apex is shared by all faces, so comparing the two base corners is enough to order them.
    auto depth = [&](int i) {
        const P3& a = ring[i];
        const P3& b = ring[(i + 1) % n];
        return a.u + a.v + b.u + b.v;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth(a) > depth(b); });
    for (int i : order) {
        const P3& a = ring[i];
        const P3& b = ring[(i + 1) % n];
        // normal of the face (a, b, apex)
        double e1u = b.u - a.u, e1v = b.v - a.v, e1h = 0;
        double e2u = apex.u - a.u, e2v = apex.v - a.v, e2h = apex.h;
        double nx = e1v * e2h - e1h * e2v, ny = e1h * e2u - e1u * e2h, nz = e1u * e2v - e1v * e2u;
        // Makes the normal point upwards whichever way round the corners run; FaceShade would
        // otherwise treat the face as turned from the light.
        if (nz < 0) {
            nx = -nx;
            ny = -ny;
            nz = -nz;
        }
        Rgb face = FaceShade(rock, nx, ny, nz);
        p.Fill({p.Project(a.u, a.v, 0), p.Project(b.u, b.v, 0), p.Project(apex.u, apex.v, apex.h)}, face);
        // Snow on the upper part, its lower edge jagged.
        // Lower peaks carry less snow.
        double cap = std::clamp(height * 0.6, 0.12, 0.36);
        // Share of the way from apex to base where the snow ends at each corner. The wrapped index
        // gives a face's t2 the same value as its neighbour's t1, so the snow edges meet. A height
        // of 0.3 gives a cap of 0.18.
        double t1 = cap + 0.1 * ArtNoise::Hash(i, 5, seed), t2 = cap + 0.1 * ArtNoise::Hash((i + 1) % n, 5, seed);
        // Walks down an edge: t = 0 is the apex, t = 1 the base point at ground level.
        auto at = [&](const P3& q, double t) {
            return p.Project(apex.u + (q.u - apex.u) * t, apex.v + (q.v - apex.v) * t, apex.h * (1.0 - t));
        };
        P3 mid{(a.u + b.u) * 0.5, (a.v + b.v) * 0.5, 0};
        // Taking 0.08 off at the middle lifts the snow line there, giving each face a notch. The
        // cap's minimum of 0.12 exceeds that, so the notch stays below the apex. The rock's normal
        // is reused so that both are lit alike.
        p.Fill({at(a, t1), at(mid, (t1 + t2) * 0.5 - 0.08), at(b, t2), p.Project(apex.u, apex.v, apex.h)},
               FaceShade(snow, nx, ny, nz), 1.0, false);
    }
}

ArtImage Mountain(int variant) {
    ArtPainter p = ArtPainter::ForSprite();
    std::uint32_t seed = 400U + static_cast<std::uint32_t>(variant) * 31U;
    // Broad massifs: a main peak with lower shoulders, drawn back to front.
    if (variant == 0) {
        // Call order is paint order: the u + v of the centres falls from 1.30 to 0.98 to 0.60.
        // Keep it falling when moving a peak.
        Peak(p, 0.64, 0.66, 0.26, 0.3, seed + 7);
        Peak(p, 0.48, 0.5, 0.38, 0.52, seed);
        Peak(p, 0.3, 0.3, 0.2, 0.22, seed + 11);
    } else if (variant == 1) {
        Peak(p, 0.66, 0.56, 0.3, 0.4, seed);
        Peak(p, 0.42, 0.44, 0.36, 0.56, seed + 3);
    } else {
        Peak(p, 0.62, 0.66, 0.3, 0.44, seed + 5);
        Peak(p, 0.68, 0.38, 0.24, 0.3, seed);
        Peak(p, 0.38, 0.42, 0.3, 0.38, seed + 9);
    }
    return p.Finish(FeatureArt::Name("mountain", variant));
}

void OilPool(ArtPainter& p, double u, double v, double r, bool onWater) {
    Rgb oil = Rgb::Hex(0x1d1a22);
    p.GroundEllipse(u, v, r, r * 0.8, 0.0, onWater ? oil.Mix(Rgb::Hex(0x1f5f94), 0.25f) : oil, onWater ? 0.85 : 1.0);
    // Rainbow sheen towards the light.
    cairo_t* cr = p.Cr();
    Pt c = p.Project(u, v, 0.0);
    double s = ArtPainter::Scale();
    cairo_save(cr);
    cairo_translate(cr, c.x - r * s * 0.25, c.y - r * s * 0.1);
    // Turns the unit circle below into a flat ellipse. The gradient is set up in the same scaled
    // space, so its -1 to 1 spans the ellipse and fades out at both ends.
    cairo_scale(cr, r * s * 0.5, r * s * 0.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(-1, 0, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0.5, 0.3, 0.8, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 0.4, 0.5, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.4, 0.8, 0.6, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.9, 0.8, 0.3, 0.0);
    cairo_set_source(cr, g);
    // The path is not part of what cairo_save keeps, so a leftover one would be filled along with
    // the sheen.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

ArtImage Deposit(int variant) {
    ArtPainter p = ArtPainter::ForSprite();
    OilPool(p, 0.55, 0.5, 0.22, false);
    OilPool(p, 0.32, 0.68, 0.11, false);
    if (variant == 1) OilPool(p, 0.72, 0.28, 0.09, false);
    Rgb rock = Rgb::Hex(0x7a6d60);
    p.Ball(0.3, 0.35, 0.03, 0.04, rock);
    p.Ball(0.75, 0.62, 0.025, 0.03, rock.Shade(1.1f));
    return p.Finish(FeatureArt::Name("deposit", variant));
}

ArtImage OceanDeposit(int variant) {
    ArtPainter p = ArtPainter::ForSprite();
    OilPool(p, 0.5, 0.5, 0.26, true);
    OilPool(p, 0.28, 0.3, 0.1, true);
    // A marker buoy.
    double bu = variant == 0 ? 0.66 : 0.36, bv = variant == 0 ? 0.36 : 0.66;
    p.GroundEllipse(bu, bv, 0.06, 0.05, 0.0, Rgb::Hex(0xa9d6ee), 0.6);
    // The parts are stacked, each starting at the height where the one below ends: 0.07, then 0.1.
    p.Cylinder(bu, bv, 0.035, 0.0, 0.07, Rgb::Hex(0xe8562a));
    p.Cylinder(bu, bv, 0.02, 0.07, 0.1, Rgb::Hex(0xf2f2f2));
    p.Cone(bu, bv, 0.025, 0.1, 0.15, Rgb::Hex(0xe8562a));
    return p.Finish(FeatureArt::Name("ocean deposit", variant));
}

} // namespace

ArtImage FeatureArt::Variant(const std::string& feature, int index) {
    // An index out of range draws the nearest variant and is named after it. The painters rely on
    // this for a non-negative variant, and std::clamp needs VariantCount to be at least 1.
    index = std::clamp(index, 0, VariantCount(feature) - 1);
    if (feature == "forest") return Forest(index);
    if (feature == "mountain") return Mountain(index);
    if (feature == "deposit") return Deposit(index);
    if (feature == "ocean deposit") return OceanDeposit(index);
    // An unknown feature still gets a picture, a small grey ball, under its own name.
    ArtPainter p = ArtPainter::ForSprite();
    p.Shadow(0.5, 0.5, 0.08, 0.07);
    p.Ball(0.5, 0.5, 0.05, 0.06, Rgb::Hex(0x9a9c9e));
    return p.Finish(Name(feature, index));
}
