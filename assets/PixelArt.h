// The atlas's pictures that are drawn pixel by pixel (no drawing library needed): "terrain/<type>",
// "blend/<type>/<pattern>", "fog/far", "fog/frontier", "cloud/...", "shore/<pattern>", "coast/<type>/<pattern>".
#pragma once
#include <string>

#include "assets/ArtImage.h"

namespace PixelArt {
// The picture of a name; false for a name these drawers do not answer to.
bool Draw(const std::string& name, ArtImage& image);
} // namespace PixelArt
