// InterfaceArt: the interface's pictures by the names the designer tables use (Config). Art is registered
// under its name once drawn; an unknown name gives no texture (the widget shows its plain colour).
#pragma once
#include <string>

#include "engine/Texture.h"

namespace InterfaceArt {

void Register(const std::string& name, engine::TextureId texture);
engine::TextureId Texture(const std::string& name);

} // namespace InterfaceArt
