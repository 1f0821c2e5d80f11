// Icons of the resources and items (by their "icon" names in data/resources.json and data/items.json),
// 128 x 128 reference units, drawn with the interface's palette and light.
#pragma once
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace UiIconArt {

std::vector<std::string> Names();
// The icon at `scale` pixels per unit; an unknown name draws a question mark.
engine::TextureId Draw(const std::string& name, double scale);

} // namespace UiIconArt
