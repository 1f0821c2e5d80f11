/*
 * Averages blocks of source pixels into a smaller picture. Edge splits each axis into adjoining
 * ranges, and each output pixel sums its block before dividing once. Both source sides must be at
 * least 1, since they are the upper bounds of the clamps.
 */
#include "engine/ImageScale.h"

#include <algorithm>

namespace engine {

namespace {
// Output pixel i covers input [i * from / to, (i + 1) * from / to): whole pixels, each counted once.
int Edge(int i, int from, int to) { return static_cast<int>(static_cast<long long>(i) * from / to); }
} // namespace

std::vector<std::uint8_t> ShrinkImage(const std::vector<std::uint8_t>& rgba, int width, int height, int toWidth,
                                      int toHeight) {
    toWidth = std::clamp(toWidth, 1, width);
    toHeight = std::clamp(toHeight, 1, height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(toWidth) * static_cast<std::size_t>(toHeight) * 4);
    for (int oy = 0; oy < toHeight; ++oy) {
        // Shrinking 5 rows to 2 gives the ranges [0, 2) and [2, 5): uneven, but with no gap or
        // overlap.
        const int y0 = Edge(oy, height, toHeight);
        const int y1 = std::max(y0 + 1, Edge(oy + 1, height, toHeight));
        for (int ox = 0; ox < toWidth; ++ox) {
            const int x0 = Edge(ox, width, toWidth);
            const int x1 = std::max(x0 + 1, Edge(ox + 1, width, toWidth));
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x0) * 4];
                for (int x = x0; x < x1; ++x, p += 4) {
                    r += std::uint64_t{p[0]} * p[3];
                    g += std::uint64_t{p[1]} * p[3];
                    b += std::uint64_t{p[2]} * p[3];
                    a += p[3];
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint8_t* q = &out[(static_cast<std::size_t>(oy) * toWidth + ox) * 4];
            // An opaque red pixel beside a transparent one gives red 255 and alpha (255 + 1) / 2 =
            // 128. Adding half the divisor rounds to nearest; a wholly transparent block keeps its
            // zero colour and avoids dividing by zero.
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>((r + a / 2) / a);
                q[1] = static_cast<std::uint8_t>((g + a / 2) / a);
                q[2] = static_cast<std::uint8_t>((b + a / 2) / a);
            }
            q[3] = static_cast<std::uint8_t>((a + count / 2) / count);
        }
    }
    return out;
}

} // namespace engine
