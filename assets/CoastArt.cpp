// Shallows, foam, beaches, rocky rims and cliffs, pixel by pixel in the cell's own coordinates.
#include "assets/CoastArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assets/ArtColor.h"
#include "assets/ArtNoise.h"
#include "assets/TilePixels.h"

using namespace TilePixels;

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

std::array<bool, 8> Bits(std::string_view pattern) {
    std::array<bool, 8> set{};
    for (std::size_t d = 0; d < 8 && d < pattern.size(); ++d) set[d] = pattern[d] == '1';
    return set;
}

// Distance (in cell units) from a point of the cell to the nearest side or corner that is set; large when none.
float DistanceToSet(const std::array<bool, 8>& set, float u, float v) {
    float d = 9.0f;
    if (set[1]) d = std::min(d, 1.0f - u);
    if (set[3]) d = std::min(d, v);
    if (set[5]) d = std::min(d, u);
    if (set[7]) d = std::min(d, 1.0f - v);
    if (set[0]) d = std::min(d, std::hypot(1.0f - u, 1.0f - v));
    if (set[2]) d = std::min(d, std::hypot(1.0f - u, v));
    if (set[4]) d = std::min(d, std::hypot(u, v));
    if (set[6]) d = std::min(d, std::hypot(u, 1.0f - v));
    return d;
}

// Along-the-coast wobble that repeats at every cell edge, so neighbouring cells' shores meet.
float Wobble(float u, float v, std::uint32_t seed) { return (ArtNoise::Fractal(u, v, 6, 2, seed) - 0.5f); }

std::string Canonical(const std::string& ring, bool keepBelow) {
    std::string p = ring.substr(0, 8);
    p.resize(8, '0');
    for (int corner : {0, 2, 4, 6}) {
        // The corner below a land cell tells whether its cliff runs on past the bottom corner.
        if (corner == 4 && keepBelow) continue;
        const auto before = static_cast<std::size_t>((corner + 7) % 8),
                   after = static_cast<std::size_t>((corner + 1) % 8);
        if (p[before] == '1' || p[after] == '1') p[static_cast<std::size_t>(corner)] = '0';
    }
    return p;
}

struct CliffLook {
    Rgb top, bottom, lip;
    float lipDepth; // share of the face the top lip covers (turf over earth)
    float strata;   // strength of the layered bands
};

CliffLook CliffOf(const std::string& terrain) {
    if (terrain == "grass") return {Rgb::Hex(0x94693f), Rgb::Hex(0x5b3e27), Rgb::Hex(0xcdb684), 0.16f, 0.10f};
    if (terrain == "dirt") return {Rgb::Hex(0x8c6341), Rgb::Hex(0x583b25), Rgb::Hex(0xcdb684), 0.12f, 0.12f};
    if (terrain == "sand") return {Rgb::Hex(0xd9c08a), Rgb::Hex(0xa4875a), Rgb::Hex(0xe3cf9f), 0.1f, 0.06f};
    if (terrain == "stone") return {Rgb::Hex(0x97989a), Rgb::Hex(0x5c5e62), Rgb::Hex(0xa9aaab), 0.06f, 0.16f};
    return {Rgb::Hex(0x8a8a8a), Rgb::Hex(0x5a5a5a), Rgb::Hex(0x9a9a9a), 0.1f, 0.1f};
}

const Rgb Foam = Rgb::Hex(0xf4fbfd);

} // namespace

std::string CoastArt::ShorePattern(const std::string& ring) { return Canonical(ring, false); }
std::string CoastArt::CoastPattern(const std::string& ring) { return Canonical(ring, true); }

ArtImage CoastArt::Shore(std::string_view pattern) {
    ArtImage image = NewTile(ShoreName(pattern));
    const auto set = Bits(pattern);
    const Rgb shallow = Rgb::Hex(0x4fb3bf), sandy = Rgb::Hex(0x9ad3c4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float u, v;
            CellCoords(x, y, u, v);
            const float cover = DiamondCoverage(u, v);
            if (cover <= 0.0f) continue;
            u = std::clamp(u, 0.0f, 1.0f);
            v = std::clamp(v, 0.0f, 1.0f);
            const float d = DistanceToSet(set, u, v) + Wobble(u, v, 401) * 0.06f;
            if (d > 0.6f) continue;
            // Shallows: light, sandy water by the shore fading into the deep.
            const float depth = SmoothStep(0.0f, 0.55f, d);
            float a = 0.78f * (1.0f - depth);
            Rgb c = sandy.Mix(shallow, SmoothStep(0.0f, 0.25f, d));
            // Foam: a bright line at the water's edge and a broken one further out.
            const float breakup = ArtNoise::Tiled(u, v, 12, 409);
            const float edgeFoam = (1.0f - SmoothStep(0.025f, 0.07f, d)) * (0.75f + 0.25f * breakup);
            const float outer =
                (1.0f - SmoothStep(0.0f, 0.02f, std::abs(d - 0.15f))) * SmoothStep(0.55f, 0.8f, breakup);
            const float foam = std::max(edgeFoam, outer * 0.45f);
            c = c.Mix(Foam, foam);
            a = a + foam * (1.0f - a);
            PutPixel(image, static_cast<std::size_t>(y) * W + x, c, a * cover);
        }
    return image;
}

ArtImage CoastArt::Coast(const std::string& terrain, std::string_view pattern) {
    constexpr int height = H + CliffPixels + 6;
    ArtImage image = NewImage(CoastName(terrain, pattern), W, height, W * 0.5f, H * 0.5f);
    const auto set = Bits(pattern);
    const CliffLook look = CliffOf(terrain);
    const bool belowIsLand = !set[4];
    // The rim inside the cell: its colour and how far in it reaches.
    Rgb rim = Rgb::Hex(0xe2cd98), wet = Rgb::Hex(0xb9a070);
    float rimWidth = 0.15f;
    if (terrain == "sand") {
        rim = Rgb::Hex(0xd2bb85);
        wet = Rgb::Hex(0xb49c6c);
        rimWidth = 0.09f;
    } else if (terrain == "stone") {
        rim = Rgb::Hex(0x77797c);
        wet = Rgb::Hex(0x55585c);
        rimWidth = 0.12f;
    }
    const float cliffUnits = static_cast<float>(CliffPixels) / static_cast<float>(H);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < W; ++x) {
            float u, v;
            CellCoords(x, y, u, v);
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            const float cover = y < H ? DiamondCoverage(u, v) : 0.0f;
            if (cover > 0.0f) {
                const float cu = std::clamp(u, 0.0f, 1.0f), cv = std::clamp(v, 0.0f, 1.0f);
                const float d = DistanceToSet(set, cu, cv) + Wobble(cu, cv, 421) * 0.05f;
                if (d < rimWidth + 0.06f) {
                    const float speckle = ArtNoise::Tiled(cu, cv, 28, 431);
                    Rgb c = wet.Mix(rim, SmoothStep(0.0f, 0.05f, d));
                    if (terrain == "stone")
                        c = c.Mix(Rgb::Hex(0xb4b5b6), SmoothStep(0.7f, 0.85f, speckle) * 0.8f);
                    else
                        c = c.Shade(0.97f + speckle * 0.06f);
                    const float a = 1.0f - SmoothStep(rimWidth - 0.03f, rimWidth + 0.05f, d);
                    PutPixel(image, i, c, a * cover);
                }
                if (cover >= 1.0f) continue;
            }
            // The faces below the front sides: a point of a face lies `t` pixels below its side.
            float best = -1.0f, along = 0.0f;
            float light = 1.0f;
            if (set[5] && u < 0.0f) { // below the lower-left side (u = 0), lit
                const float t = -u;
                const float at = v + t; // where on the side the point hangs
                if (t <= cliffUnits && at >= 0.0f && at <= 1.0f) {
                    best = t;
                    along = at;
                    light = ArtLight::Left;
                }
            }
            if (set[3] && v < 0.0f) { // below the lower-right side (v = 0), in shade
                const float t = -v;
                const float at = u + t;
                if (t <= cliffUnits && at >= 0.0f && at <= 1.0f && (best < 0.0f || t < best)) {
                    best = t;
                    along = at;
                    light = ArtLight::Right;
                }
            }
            if (best < 0.0f) {
                // A soft shade on the water just below the face.
                continue;
            }
            if (belowIsLand) {
                // Leave the cell below alone: its diamond starts at this cell's bottom corner.
                float bu, bv;
                CellCoords(static_cast<float>(x), static_cast<float>(y), W * 0.5f, H * 1.5f, static_cast<float>(W), bu,
                           bv);
                if (bu >= 0.0f && bu <= 1.0f && bv >= 0.0f && bv <= 1.0f) continue;
            }
            const float f = best / cliffUnits; // 0 at the top of the face, 1 at the water
            const float grain = ArtNoise::Fractal(along, f * 0.25f, 8, 2, 441);
            const float bands = 0.5f + 0.5f * std::sin(Tau * (f * 3.0f + grain * 0.8f));
            Rgb c = look.top.Mix(look.bottom, SmoothStep(0.0f, 1.0f, f)).Shade(1.0f - look.strata * bands);
            const float lipEdge = look.lipDepth * (0.7f + 0.6f * ArtNoise::Tiled(along, 0.0f, 10, 443));
            if (f < lipEdge) c = look.lip.Shade(0.92f);
            c = c.Shade(light);
            // The sea's foam where the face meets the water.
            const float foam = SmoothStep(0.72f, 0.95f, f) * (0.6f + 0.4f * ArtNoise::Tiled(along, 0.5f, 16, 447));
            c = c.Mix(Foam, foam * 0.85f);
            PutPixel(image, i, c, 1.0f);
        }
    return image;
}
