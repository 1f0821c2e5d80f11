// Shrinking a picture with area averaging, for renderers that draw faster from a copy of the drawn size.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Straight RGBA rows from the top, `width` x `height`, shrunk to `toWidth` x `toHeight` (each at most the
// original): every output pixel is the mean of the input pixels its area covers, colours weighted by alpha so
// that transparent pixels lend no colour to the edges.
std::vector<std::uint8_t> ShrinkImage(const std::vector<std::uint8_t>& rgba, int width, int height, int toWidth,
                                      int toHeight);

} // namespace engine
