// Where a build without cairo finds its art: the art pack the desktop build baked (see ArtCache).
#pragma once
#include <filesystem>

namespace BundledArt {

// The baked pack, opened on the atlas's first use.
void SetFile(std::filesystem::path file);

} // namespace BundledArt
