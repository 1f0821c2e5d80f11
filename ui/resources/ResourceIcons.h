// ResourceIcons: a small picture for every resource type, drawn in code (cairo) on first use: a coloured
// token with the resource's shape on it, lit from the upper left like the map art.
#pragma once
#include <string>

#include "engine/Texture.h"

namespace ResourceIcons {

constexpr int Size = 96; // pixels; shown at up to 84 canvas units

// The icon of a resource type (by its definition's sprite name); a neutral token for a name without a drawing.
engine::TextureId Texture(const std::string& sprite);
// Whether a drawing of its own exists for the name.
bool Knows(const std::string& sprite);

} // namespace ResourceIcons
