// InterfaceArt: the interface's pictures by the names the designer table uses (Config), drawn by the art
// (assets/UiArt: "panel", "button/green", "badge/3", "icon/chest_gold", ...).
#pragma once
#include <string>

#include "engine/Texture.h"

namespace engine {
class UiImage;
}

namespace InterfaceArt {

// The picture of a name (the art's own, or a resource's or item's icon name); 0 for a name the art does not
// know.
engine::TextureId Texture(const std::string& name);
// Sets the image to the named picture (texture, 9-slice borders, density); false, and the image unchanged, for
// a name the art does not know.
bool Apply(engine::UiImage& image, const std::string& name);
// The icon of a resource or item by its "icon" name in data.
std::string Icon(const std::string& iconName);

} // namespace InterfaceArt
