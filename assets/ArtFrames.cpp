/*
 * Cuts an animation frame down to the rectangle that differs from the first picture, and lays such
 * a rectangle back. The rectangle's place travels only in its pivot: Difference subtracts the
 * corner from the frame's pivot, and Apply recovers the corner by subtracting the two pivots. Both
 * pictures must therefore share one pivot for the round trip to land in the right place.
 */
#include "assets/ArtFrames.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ArtFrames {

ArtImage Difference(const ArtImage& first, const ArtImage& frame) {
    // The bounds start inside out, so the first differing pixel sets all four.
    int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
    if (first.width == frame.width && first.height == frame.height && first.rgba.size() == frame.rgba.size()) {
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 4;
                if (std::memcmp(&first.rgba[at], &frame.rgba[at], 4) == 0) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    } else {
        // Pictures of different sizes cannot be compared pixel by pixel, so the whole frame is
        // kept.
        x0 = y0 = 0;
        x1 = frame.width - 1;
        y1 = frame.height - 1;
    }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0; // the same picture: one pixel of it
    ArtImage patch;
    patch.name = frame.name;
    patch.width = x1 - x0 + 1;
    patch.height = y1 - y0 + 1;
    patch.pivotX = frame.pivotX - static_cast<float>(x0);
    patch.pivotY = frame.pivotY - static_cast<float>(y0);
    patch.pixelsPerUnit = frame.pixelsPerUnit;
    patch.rgba.resize(static_cast<std::size_t>(patch.width) * patch.height * 4);
    for (int y = 0; y < patch.height; ++y)
        std::memcpy(&patch.rgba[static_cast<std::size_t>(y) * patch.width * 4],
                    &frame.rgba[(static_cast<std::size_t>(y0 + y) * frame.width + x0) * 4],
                    static_cast<std::size_t>(patch.width) * 4);
    return patch;
}

ArtImage Apply(ArtImage first, const ArtImage& difference) {
    // First pivot 128 and patch pivot 88 give column 40; rounding absorbs float error.
    const int x0 = static_cast<int>(std::lround(first.pivotX - difference.pivotX));
    const int y0 = static_cast<int>(std::lround(first.pivotY - difference.pivotY));
    // A patch that would reach outside leaves the picture unchanged.
    if (x0 < 0 || y0 < 0 || x0 + difference.width > first.width || y0 + difference.height > first.height) return first;
    for (int y = 0; y < difference.height; ++y)
        std::memcpy(&first.rgba[(static_cast<std::size_t>(y0 + y) * first.width + x0) * 4],
                    &difference.rgba[static_cast<std::size_t>(y) * difference.width * 4],
                    static_cast<std::size_t>(difference.width) * 4);
    return first;
}

} // namespace ArtFrames
