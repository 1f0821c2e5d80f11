// What the drawers share without a drawing library: colours, points, the light and the cell projection.
// The pixel-by-pixel drawers (terrain, coasts, water, clouds) need only this, so they also run where no
// cairo exists (the browser build).
#pragma once
#include "assets/ArtImage.h"

struct Rgb {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    Rgb Shade(float f) const;          // multiplies (f < 1 darkens)
    Rgb Mix(Rgb other, float t) const; // towards other by t
    static Rgb Hex(unsigned value);    // 0xRRGGBB
};

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

// Light comes from the upper left: tops are brightest, faces turned to the left (towards -x in cell
// space) are lit, faces turned to the right (towards -y) lie in shade, shadows fall to the lower right.
struct ArtLight {
    static constexpr float Top = 1.0f;
    static constexpr float Left = 0.84f;
    static constexpr float Right = 0.62f;
};

// The picture pixel of a point of a cell: (u, v) in cell units, (0, 0) the bottom corner and (1, 1) the top
// corner; h in world units up; the cell's centre at (pivotX, pivotY).
inline Pt ProjectCell(double pivotX, double pivotY, double u, double v, double h = 0.0) {
    const double w = ArtScale::PixelsPerUnit;
    const double a = u - 0.5, b = v - 0.5;
    return {pivotX + (a - b) * w * 0.5, pivotY - (a + b) * w * 0.25 - h * w};
}
