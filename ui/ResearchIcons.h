// The tech tree's research icons as textures, drawn once per process.
#pragma once
#include "engine/Texture.h"

class Research;

namespace ResearchIcons {

engine::TextureId Icon(const Research& research);
engine::TextureId Unknown();

} // namespace ResearchIcons
