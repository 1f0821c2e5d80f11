// Sea pixels: deep water with two crossing swells whose phases loop, lit crests and fine glints.
#include "assets/WaterArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/ArtColor.h"
#include "assets/ArtNoise.h"
#include "assets/TilePixels.h"

using namespace TilePixels;

namespace {
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// What does not move, per pixel: the cell coordinates, the water's colour and the noise that bends the crests.
struct StillWater {
    std::vector<float> u, v, bendA, bendB, sparkle;
    std::vector<Rgb> base;
    std::vector<float> cover;
};

const StillWater& Still() {
    static const StillWater still = [] {
        StillWater s;
        const std::size_t n = static_cast<std::size_t>(W) * H;
        s.u.resize(n);
        s.v.resize(n);
        s.bendA.resize(n);
        s.bendB.resize(n);
        s.sparkle.resize(n);
        s.base.resize(n);
        s.cover.resize(n);
        const Rgb deep = Rgb::Hex(0x1d5b91), mid = Rgb::Hex(0x2873aa), light = Rgb::Hex(0x3387bd);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * W + x;
                float u, v;
                CellCoords(x, y, u, v);
                s.cover[i] = DiamondCoverage(u, v, 1.6f);
                u = std::clamp(u, 0.0f, 1.0f);
                v = std::clamp(v, 0.0f, 1.0f);
                s.u[i] = u;
                s.v[i] = v;
                const float h = ArtNoise::Fractal(u, v, 2, 3, 11);
                s.base[i] =
                    h < 0.5f ? deep.Mix(mid, SmoothStep(0.2f, 0.5f, h)) : mid.Mix(light, SmoothStep(0.5f, 0.85f, h));
                s.bendA[i] = ArtNoise::Fractal(u, v, 2, 3, 17) * 1.6f;
                s.bendB[i] = ArtNoise::Fractal(u, v, 3, 2, 19) * 1.4f;
                s.sparkle[i] = ArtNoise::Tiled(u, v, 40, 23);
            }
        return s;
    }();
    return still;
}
} // namespace

ArtImage WaterArt::Ocean(int frame) {
    ArtImage image = NewTile("terrain/ocean");
    const StillWater& s = Still();
    const float phase = static_cast<float>(((frame % OceanFrames) + OceanFrames) % OceanFrames) / OceanFrames;
    const Rgb crestColor = Rgb::Hex(0xa6d8ee), trough = Rgb::Hex(0x174f80);
    for (std::size_t i = 0; i < s.u.size(); ++i) {
        if (s.cover[i] <= 0.0f) continue;
        const float u = s.u[i], v = s.v[i];
        // Whole waves per cell in both directions and whole turns per loop: every frame joins its
        // neighbours' and the last frame leads into the first.
        const float a = std::sin(Tau * (2.0f * u + v - phase) + 4.0f * s.bendA[i]);
        const float b = std::sin(Tau * (u - 2.0f * v + 2.0f * phase) + 4.0f * s.bendB[i]);
        const float crest = SmoothStep(0.82f, 0.98f, a) * 0.5f + SmoothStep(0.88f, 0.99f, b) * 0.3f;
        Rgb c = s.base[i].Mix(trough, SmoothStep(0.4f, 1.0f, -a) * 0.15f);
        c = c.Mix(crestColor, crest * 0.38f);
        // A rare glint where both swells crest.
        if (a > 0.95f && b > 0.8f && s.sparkle[i] > 0.85f) c = c.Mix(Rgb::Hex(0xeaf7fd), 0.35f);
        PutPixel(image, i, c, s.cover[i]);
    }
    return image;
}

ArtImage WaterArt::Shimmer(const ArtImage& still, int frame) {
    ArtImage image = still;
    const float phase = static_cast<float>(((frame % ShimmerFrames) + ShimmerFrames) % ShimmerFrames) / ShimmerFrames;
    // Glints on the slick around the cell centre, each brightening once per loop at its own moment.
    constexpr int glints = 6;
    for (int g = 0; g < glints; ++g) {
        const double gu = 0.3 + 0.4 * ArtNoise::Hash(g, 1, 77), gv = 0.3 + 0.4 * ArtNoise::Hash(g, 2, 77);
        const float offset = ArtNoise::Hash(g, 3, 77);
        const float wave = std::max(0.0f, std::sin(Tau * (phase + offset)));
        const float bright = wave * wave * wave * wave;
        if (bright < 0.02f) continue;
        const Pt c = ProjectCell(image.pivotX, image.pivotY, gu, gv);
        const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
        const int r = 9;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dy) * 1.6f);
                const float star =
                    std::max(0.0f, 1.0f - dist / r) * 0.7f +
                    (std::abs(dx) <= 0 || std::abs(dy) <= 0 ? std::max(0.0f, 1.0f - dist / r) * 0.5f : 0.0f);
                const float k = std::min(1.0f, star * bright);
                if (k <= 0.0f) continue;
                std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                const float a = p[3] / 255.0f;
                // Lighten what is there, or add a faint glint over the open water around the slick.
                for (int ch = 0; ch < 3; ++ch) p[ch] = Byte((p[ch] / 255.0f) * (1.0f - k) + k);
                p[3] = Byte(std::max(a, k * 0.9f));
            }
    }
    return image;
}
