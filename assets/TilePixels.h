// Pixel helpers shared by the tiles drawn pixel by pixel (terrain, coasts, water, clouds): cell coordinates
// of a pixel, the diamond's coverage, smooth steps and writing a pixel.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "assets/ArtColor.h"
#include "assets/ArtImage.h"

namespace TilePixels {

constexpr int W = ArtScale::TileWidth;
constexpr int H = ArtScale::TileHeight;

// Cell coordinates of a pixel's centre in a picture `width` x `height` whose cell centre lies at
// (pivotX, pivotY) and that has `pixelsPerUnit` pixels per world unit: (0, 0) the cell's bottom corner,
// (1, 1) its top, u along +x (to the upper right), v along +y (to the upper left).
inline void CellCoords(float px, float py, float pivotX, float pivotY, float pixelsPerUnit, float& u, float& v) {
    const float dx = (px + 0.5f - pivotX) / pixelsPerUnit;
    const float dy = (py + 0.5f - pivotY) / (pixelsPerUnit * 0.5f);
    u = dx - dy + 0.5f;
    v = -dx - dy + 0.5f;
}
// The same for a plain tile (256 x 128, the cell filling it).
inline void CellCoords(int px, int py, float& u, float& v) {
    CellCoords(static_cast<float>(px), static_cast<float>(py), W * 0.5f, H * 0.5f, static_cast<float>(W), u, v);
}

// Coverage of the diamond, anti-aliased and grown by `grow` pixels so neighbours overlap without gaps.
inline float DiamondCoverage(float u, float v, float grow = 1.0f) {
    constexpr float unitPixels = 1.0f / 0.0087346f; // one unit of u or v across the diamond's edge, in pixels
    const float inside = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v)) * unitPixels;
    return std::clamp(inside + grow, 0.0f, 1.0f);
}

inline float SmoothStep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

inline std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Writes pixel `index`, colour and coverage in 0..1.
inline void PutPixel(ArtImage& image, std::size_t index, const Rgb& c, float alpha) {
    std::uint8_t* out = &image.rgba[index * 4];
    out[0] = Byte(c.r);
    out[1] = Byte(c.g);
    out[2] = Byte(c.b);
    out[3] = Byte(alpha);
}

// An empty picture; the cell centre at (pivotX, pivotY).
inline ArtImage NewImage(std::string name, int width, int height, float pivotX, float pivotY) {
    ArtImage image;
    image.name = std::move(name);
    image.width = width;
    image.height = height;
    image.pivotX = pivotX;
    image.pivotY = pivotY;
    image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return image;
}
inline ArtImage NewTile(std::string name) { return NewImage(std::move(name), W, H, W * 0.5f, H * 0.5f); }

} // namespace TilePixels
