// Cloud pixels: a density pattern on a torus two cells wide, sampled where each pixel lies on the map and
// shifted by the frame, lit from the upper left; opaque over its own cell, thinning out beyond it.
#include "assets/FogArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/ArtNoise.h"
#include "assets/TilePixels.h"

using namespace TilePixels;

namespace {
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr float PixelsPerUnit = FogArt::PixelsPerUnit;
constexpr int Width = 208; // (1 + 2 * Spill) cells wide
constexpr int Height = 104;
constexpr int Table = 256;

// Cloud density on the torus [0, 1)^2 that covers four cells each way.
const std::vector<float>& Density() {
    static const std::vector<float> table = [] {
        std::vector<float> t(static_cast<std::size_t>(Table) * Table);
        for (int j = 0; j < Table; ++j)
            for (int i = 0; i < Table; ++i) {
                const float s = static_cast<float>(i) / Table, r = static_cast<float>(j) / Table;
                t[static_cast<std::size_t>(j) * Table + i] = ArtNoise::Fractal(s, r, 2, 3, 701);
            }
        return t;
    }();
    return table;
}

float Sample(float s, float t) {
    const auto& d = Density();
    s = (s - std::floor(s)) * Table;
    t = (t - std::floor(t)) * Table;
    const int i0 = static_cast<int>(s) % Table, j0 = static_cast<int>(t) % Table;
    const int i1 = (i0 + 1) % Table, j1 = (j0 + 1) % Table;
    const float fs = s - std::floor(s), ft = t - std::floor(t);
    auto at = [&](int i, int j) { return d[static_cast<std::size_t>(j) * Table + i]; };
    const float top = at(i0, j0) + (at(i1, j0) - at(i0, j0)) * fs;
    const float bottom = at(i0, j1) + (at(i1, j1) - at(i0, j1)) * fs;
    return top + (bottom - top) * ft;
}

// The pattern drifts once across its four cells per loop; the last frame leads into the first.
// A second, turned copy of the pattern breaks up the first's rows.
float Cloudiness(float s, float t, float phase) {
    return 0.62f * Sample(s + phase, t) + 0.38f * Sample(s + t + 0.31f, t - s - phase);
}
} // namespace

int FogArt::VariantOf(int x, int y) { return (x & 3) + 4 * (y & 3); }

bool FogArt::Parse(const std::string& name, bool& frontier, int& variant) {
    std::string rest;
    if (name.rfind("cloud/far/", 0) == 0) {
        frontier = false;
        rest = name.substr(10);
    } else if (name.rfind("cloud/frontier/", 0) == 0) {
        frontier = true;
        rest = name.substr(15);
    } else {
        return false;
    }
    if (rest.empty() || rest.size() > 2 || rest.find_first_not_of("0123456789") != std::string::npos) return false;
    variant = std::stoi(rest);
    return variant < Variants;
}

namespace {
// The cloud's density and its slope towards the light at every pixel of a variant's frame. The far and the
// frontier cloud of a variant share them (they differ only in colour), and the animator steps both in turn,
// so the last ones made are kept.
struct Densities {
    int variant = -1;
    int frame = -1;
    std::vector<float> density;
    std::vector<float> slope;
};

const Densities& DensitiesOf(int variant, int frame, float phase) {
    static Densities kept;
    if (kept.variant == variant && kept.frame == frame) return kept;
    kept.variant = variant;
    kept.frame = frame;
    kept.density.assign(static_cast<std::size_t>(Width) * Height, 0.0f);
    kept.slope.assign(static_cast<std::size_t>(Width) * Height, 0.0f);
    const float ci = static_cast<float>(variant & 3), cj = static_cast<float>(variant >> 2);
    constexpr float e = 0.015f;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            float u, v;
            CellCoords(static_cast<float>(x), static_cast<float>(y), Width * 0.5f, Height * 0.5f, PixelsPerUnit, u, v);
            const float out = std::max({-u, u - 1.0f, -v, v - 1.0f, 0.0f});
            if (out >= FogArt::Spill) continue;
            const float s = (u + ci) * 0.25f, t = (v + cj) * 0.25f;
            const std::size_t i = static_cast<std::size_t>(y) * Width + x;
            kept.density[i] = Cloudiness(s, t, phase);
            kept.slope[i] = Cloudiness(s, t + e, phase) - kept.density[i];
        }
    return kept;
}
} // namespace

ArtImage FogArt::Cloud(bool frontier, int variant, int frame) {
    ArtImage image = NewImage(Name(frontier, variant), Width, Height, Width * 0.5f, Height * 0.5f);
    image.pixelsPerUnit = PixelsPerUnit;
    frame = ((frame % Frames) + Frames) % Frames;
    const float phase = static_cast<float>(frame) / Frames;
    const Densities& densities = DensitiesOf(variant, frame, phase);
    const Rgb low = frontier ? Rgb::Hex(0xd5dde7) : Rgb::Hex(0x8391a7);
    const Rgb high = frontier ? Rgb::Hex(0xfafbfc) : Rgb::Hex(0xb9c3d2);
    const Rgb warm = Rgb::Hex(0xffe3a0);
    const float glow = frontier ? 0.10f + 0.06f * std::sin(Tau * phase * 4.0f) : 0.0f;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            float u, v;
            CellCoords(static_cast<float>(x), static_cast<float>(y), Width * 0.5f, Height * 0.5f, PixelsPerUnit, u, v);
            const float out = std::max({-u, u - 1.0f, -v, v - 1.0f, 0.0f}); // how far beyond the cell's sides
            if (out >= Spill) continue;
            const std::size_t i = static_cast<std::size_t>(y) * Width + x;
            const float d = densities.density[i];
            // Lit from the upper left (the +v side of the cell): brighter where the cloud rises that way.
            const float slope = densities.slope[i];
            Rgb c = low.Mix(high, SmoothStep(0.32f, 0.66f, d)).Shade(1.0f + std::clamp(slope * 6.0f, -0.12f, 0.12f));
            if (frontier) c = c.Mix(warm, glow * SmoothStep(0.35f, 0.75f, d));
            // Opaque over the cell and a sliver beyond it, so no terrain shows at its sides.
            float a = 1.0f;
            if (out > 0.02f) {
                a = std::clamp(1.0f - (out - 0.02f) / (Spill * 0.8f) + (d - 0.5f) * 1.1f, 0.0f, 1.0f);
                a = SmoothStep(0.0f, 1.0f, a) * (1.0f - SmoothStep(Spill * 0.7f, Spill, out));
            }
            if (a <= 0.0f) continue;
            PutPixel(image, static_cast<std::size_t>(y) * Width + x, c, a);
        }
    return image;
}
