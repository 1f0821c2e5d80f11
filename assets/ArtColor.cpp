/*
 * Colour arithmetic for the drawers: Shade clamps each channel to 0 to 1, while Mix returns
 * whatever the blend gives, unclamped.
 */
#include "assets/ArtColor.h"

#include <algorithm>

Rgb Rgb::Shade(float f) const {
    return {std::clamp(r * f, 0.0f, 1.0f), std::clamp(g * f, 0.0f, 1.0f), std::clamp(b * f, 0.0f, 1.0f)};
}
Rgb Rgb::Mix(Rgb o, float t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
Rgb Rgb::Hex(unsigned v) {
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
            static_cast<float>(v & 0xFF) / 255.0f};
}
