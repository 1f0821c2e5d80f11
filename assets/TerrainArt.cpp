// Terrain, blend and fog tiles, drawn pixel by pixel in the cell's own coordinates so that equal
// tiles side by side join without seams.
#include "assets/TerrainArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/ArtColor.h"
#include "assets/ArtNoise.h"
#include "assets/TilePixels.h"
#include "map/BlendPatterns.h"

namespace {

using namespace TilePixels;
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

struct Palette {
    Rgb low, mid, high;
    int period;   // noise lattice cells per map cell
    float relief; // strength of the lit relief
    std::uint32_t seed;
};

Palette PaletteOf(const std::string& terrain) {
    if (terrain == "ocean") return {Rgb::Hex(0x1f5f94), Rgb::Hex(0x2d78ae), Rgb::Hex(0x4f9fcf), 3, 0.10f, 11};
    if (terrain == "sand") return {Rgb::Hex(0xdcc590), Rgb::Hex(0xe6d3a2), Rgb::Hex(0xefe0b8), 3, 0.08f, 23};
    if (terrain == "grass") return {Rgb::Hex(0x5f9a42), Rgb::Hex(0x6ca84b), Rgb::Hex(0x7db556), 3, 0.10f, 37};
    if (terrain == "dirt") return {Rgb::Hex(0x8a6240), Rgb::Hex(0x97704b), Rgb::Hex(0xa57d56), 3, 0.12f, 41};
    if (terrain == "stone") return {Rgb::Hex(0x8e8f90), Rgb::Hex(0x9c9d9e), Rgb::Hex(0xaeafaf), 3, 0.16f, 53};
    return {Rgb::Hex(0x777777), Rgb::Hex(0x8a8a8a), Rgb::Hex(0x9a9a9a), 4, 0.2f, 61};
}

// Colour of a terrain at a point of the cell, with relief lit from the upper left (the +v side).
Rgb TerrainColor(const std::string& terrain, const Palette& p, float u, float v) {
    float h = ArtNoise::Fractal(u, v, p.period, 3, p.seed);
    constexpr float e = 1.0f / 64.0f;
    float slope = ArtNoise::Fractal(u, v + e, p.period, 3, p.seed) - ArtNoise::Fractal(u, v - e, p.period, 3, p.seed);
    float light = 1.0f + slope * p.relief * 8.0f;
    float t = SmoothStep(0.25f, 0.75f, h);
    Rgb c = t < 0.5f ? p.low.Mix(p.mid, t * 2.0f) : p.mid.Mix(p.high, (t - 0.5f) * 2.0f);
    float fine = ArtNoise::Tiled(u, v, 32, p.seed + 7);
    if (terrain == "ocean") {
        // Gentle swell: crests running across the cell, repeating exactly at its edges.
        float swell = std::sin(Tau * (u * 2.0f + v) + h * 3.0f);
        float crest = SmoothStep(0.82f, 0.98f, swell) * (0.5f + 0.5f * h);
        c = c.Mix(Rgb::Hex(0xa9d6ee), crest * 0.45f);
        light = 1.0f + slope * p.relief * 6.0f;
    } else if (terrain == "grass") {
        float tuft = SmoothStep(0.75f, 0.92f, fine);
        c = c.Mix(Rgb::Hex(0x4e8a38), tuft * 0.4f);
        float flower = ArtNoise::Tiled(u, v, 24, 91);
        if (flower > 0.95f) c = c.Mix(Rgb::Hex(0xe8e2a0), 0.3f);
    } else if (terrain == "sand") {
        c = c.Shade(0.98f + fine * 0.04f);
    } else if (terrain == "dirt") {
        float pebble = ArtNoise::Tiled(u, v, 20, 77);
        if (pebble > 0.86f) c = c.Mix(Rgb::Hex(0xc8ab84), SmoothStep(0.86f, 0.92f, pebble) * 0.6f);
        c = c.Shade(0.96f + fine * 0.06f);
    } else if (terrain == "stone") {
        // Cracks where a coarse noise crosses its middle.
        float n = ArtNoise::Fractal(u, v, 6, 2, 131);
        float crack = 1.0f - SmoothStep(0.0f, 0.02f, std::abs(n - 0.5f));
        c = c.Shade(1.0f - crack * 0.15f);
        c = c.Shade(0.97f + fine * 0.05f);
    }
    return c.Shade(light);
}

struct TerrainField {
    std::vector<Rgb> color; // per pixel
};

// Each terrain's colour field is computed once and shared by its base and blend tiles.
std::vector<std::pair<std::string, TerrainField>>& FieldCache() {
    static std::vector<std::pair<std::string, TerrainField>> cache;
    return cache;
}

const TerrainField& Field(const std::string& terrain) {
    auto& cache = FieldCache();
    for (const auto& [name, field] : cache)
        if (name == terrain) return field;
    TerrainField field;
    field.color.resize(static_cast<std::size_t>(W) * H);
    Palette p = PaletteOf(terrain);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float u, v;
            CellCoords(x, y, u, v);
            field.color[static_cast<std::size_t>(y) * W + x] =
                TerrainColor(terrain, p, std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f));
        }
    cache.emplace_back(terrain, std::move(field));
    return cache.back().second;
}

// Per direction of the ring: how strongly a neighbouring terrain covers each pixel (alpha), a wider
// version used to darken the rim of the covering terrain, and a soft shadow beyond its edge.
struct DirectionFields {
    std::array<std::vector<float>, 8> alpha, inner, shadow;
};

// The width of an edge band along the edge (t from 0 to 1): equal at both ends, so bands of
// neighbouring cells and the corner pieces between them meet.
float BandWidth(float t, int edge) {
    float k = edge == 1 || edge == 5 ? 1.0f : -1.0f;
    return 0.3f + k * 0.06f * std::sin(Tau * t) + 0.03f * std::sin(3.0f * Tau * t);
}

const DirectionFields& Directions() {
    static const DirectionFields fields = [] {
        DirectionFields f;
        for (int d = 0; d < 8; ++d) {
            f.alpha[d].resize(static_cast<std::size_t>(W) * H);
            f.inner[d].resize(static_cast<std::size_t>(W) * H);
            f.shadow[d].resize(static_cast<std::size_t>(W) * H);
        }
        constexpr float soft = 0.035f;
        constexpr float cornerRadius = 0.3f; // the band width at the edge ends
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                float u, v;
                CellCoords(x, y, u, v);
                u = std::clamp(u, 0.0f, 1.0f);
                v = std::clamp(v, 0.0f, 1.0f);
                float grain = (ArtNoise::Fractal(u, v, 8, 2, 313) - 0.5f) * 0.07f;
                std::size_t i = static_cast<std::size_t>(y) * W + x;
                for (int d = 0; d < 8; ++d) {
                    float dist, width;
                    switch (d) {
                    case 1:
                        dist = 1.0f - u;
                        width = BandWidth(v, 1);
                        break;
                    case 3:
                        dist = v;
                        width = BandWidth(u, 3);
                        break;
                    case 5:
                        dist = u;
                        width = BandWidth(v, 5);
                        break;
                    case 7:
                        dist = 1.0f - v;
                        width = BandWidth(u, 7);
                        break;
                    case 0:
                        dist = std::hypot(1.0f - u, 1.0f - v);
                        width = cornerRadius;
                        break;
                    case 2:
                        dist = std::hypot(1.0f - u, v);
                        width = cornerRadius;
                        break;
                    case 4:
                        dist = std::hypot(u, v);
                        width = cornerRadius;
                        break;
                    default:
                        dist = std::hypot(u, 1.0f - v);
                        width = cornerRadius;
                        break;
                    }
                    dist += grain;
                    f.alpha[d][i] = 1.0f - SmoothStep(width - soft, width + soft, dist);
                    f.inner[d][i] = 1.0f - SmoothStep(width - 0.16f, width - 0.01f, dist);
                    f.shadow[d][i] = (1.0f - SmoothStep(width, width + 0.12f, dist)) * 0.3f;
                }
            }
        return f;
    }();
    return fields;
}

} // namespace

const std::vector<std::string>& TerrainArt::Terrains() {
    static const std::vector<std::string> names{"ocean", "sand", "grass", "dirt", "stone"};
    return names;
}

bool TerrainArt::Knows(std::string_view terrain) {
    const auto& names = Terrains();
    return std::find(names.begin(), names.end(), terrain) != names.end();
}

void TerrainArt::ClearFieldCache() { std::vector<std::pair<std::string, TerrainField>>().swap(FieldCache()); }

ArtImage TerrainArt::BaseTile(const std::string& terrain) {
    ArtImage image = NewTile(BaseName(terrain));
    const TerrainField& field = Field(terrain);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float u, v;
            CellCoords(x, y, u, v);
            // Opaque a little beyond the edge: neighbouring cells overlap with no see-through seam.
            float a = DiamondCoverage(u, v, 1.6f);
            if (a <= 0.0f) continue;
            std::size_t i = static_cast<std::size_t>(y) * W + x;
            const Rgb& c = field.color[i];
            PutPixel(image, i, c, a);
        }
    return image;
}

ArtImage TerrainArt::BlendTile(const std::string& terrain, std::string_view pattern) {
    ArtImage image = NewTile(BlendName(terrain, pattern));
    const TerrainField& field = Field(terrain);
    const DirectionFields& dirs = Directions();
    std::vector<int> set;
    for (int d = 0; d < 8 && d < static_cast<int>(pattern.size()); ++d)
        if (pattern[d] == '1') set.push_back(d);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float u, v;
            CellCoords(x, y, u, v);
            // As far past the edge as the base tiles reach, so a band covers the rim of its own cell's base
            // tile that overlaps the neighbour (else it shows as a thin line of the lower terrain).
            float cover = DiamondCoverage(u, v, 2.0f);
            if (cover <= 0.0f) continue;
            std::size_t i = static_cast<std::size_t>(y) * W + x;
            float a = 0.0f, inner = 0.0f, shade = 0.0f;
            for (int d : set) {
                a = std::max(a, dirs.alpha[d][i]);
                inner = std::max(inner, dirs.inner[d][i]);
                shade = std::max(shade, dirs.shadow[d][i]);
            }
            // The covering terrain over its own soft shadow.
            float outA = a + shade * (1.0f - a);
            if (outA <= 0.0f) continue;
            Rgb c = field.color[i].Shade(0.8f + 0.2f * inner);
            float k = a / outA;
            Rgb shadowColor = Rgb::Hex(0x1b2630);
            Rgb mixed = shadowColor.Mix(c, k);
            PutPixel(image, i, mixed, outA * cover);
        }
    return image;
}

std::vector<ArtImage> TerrainArt::BlendTiles(const std::string& terrain) {
    std::vector<ArtImage> tiles;
    tiles.reserve(BlendPatterns::Count);
    for (std::string_view pattern : BlendPatterns::Table()) tiles.push_back(BlendTile(terrain, pattern));
    return tiles;
}

ArtImage TerrainArt::FogTile(bool frontier) {
    ArtImage image = NewTile(frontier ? "fog/frontier" : "fog/far");
    Rgb low = frontier ? Rgb::Hex(0xa9b8c8) : Rgb::Hex(0x6c7b91);
    Rgb high = frontier ? Rgb::Hex(0xc9d4df) : Rgb::Hex(0x808ea3);
    Rgb rim = Rgb::Hex(0xf4d27a);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float u, v;
            CellCoords(x, y, u, v);
            float a = DiamondCoverage(u, v);
            if (a <= 0.0f) continue;
            u = std::clamp(u, 0.0f, 1.0f);
            v = std::clamp(v, 0.0f, 1.0f);
            // Billowing clouds lit from the upper left.
            // Soft, low-contrast mist, so that the repeat from cell to cell stays quiet.
            float h = ArtNoise::Fractal(u, v, 2, 3, 701);
            constexpr float e = 1.0f / 48.0f;
            float slope = ArtNoise::Fractal(u, v + e, 2, 3, 701) - ArtNoise::Fractal(u, v - e, 2, 3, 701);
            float puff = SmoothStep(0.3f, 0.7f, h);
            Rgb c = low.Mix(high, puff).Shade(1.0f + slope * 1.5f);
            if (frontier) {
                // A dashed golden rim just inside the cell marks it as explorable now.
                float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
                float along = (edge == u || edge == 1.0f - u) ? v : u;
                float dash = SmoothStep(0.2f, 0.45f, std::sin(Tau * along * 5.0f) * 0.5f + 0.5f);
                float line = (1.0f - SmoothStep(0.012f, 0.03f, std::abs(edge - 0.06f))) * dash;
                c = c.Mix(rim, line * 0.85f);
            }
            PutPixel(image, static_cast<std::size_t>(y) * W + x, c, a);
        }
    return image;
}
