// Bakes a TrueType font into a glyph atlas with SDL2_ttf (for renderers that have no font library).
#pragma once
#include <cstdint>
#include <filesystem>
#include <set>

#include "engine/GlyphAtlas.h"

namespace engine::sdl {

// The glyphs of the given code points that the font has, rendered as the desktop renders text, at
// `pixelSize`, with kerning between the printable ASCII characters. Throws std::runtime_error when the
// font cannot be opened.
GlyphAtlas BakeGlyphs(const std::filesystem::path& font, int pixelSize, const std::set<std::uint32_t>& codePoints);

} // namespace engine::sdl
