// UiIcons: the pictures the game's panels show: the interface art by name (panels, buttons, symbols), resource
// icons, and the map's art (tiles and buildings) for previews.
#pragma once
#include <functional>
#include <string>

#include "engine/Texture.h"

namespace engine {
class UiButton;
class UiImage;
} // namespace engine

namespace UiIcons {

// Sets an image (or a button) to a picture of the interface art: texture, 9-slice borders, density, untinted.
std::function<void(engine::UiImage&)> Look(const std::string& name);
// A button's picture with its pressed picture ("button/green", "button/green/pressed").
void SetButtonLook(engine::UiButton& button, const std::string& name);
std::function<void(engine::UiImage&)> ButtonLook(const std::string& name);
// The icon of a resource by its definition's sprite name; none for an empty name.
engine::TextureId Resource(const std::string& sprite);
// Puts a picture of the map's art ("farm", "terrain/grass") on an image, with its source rectangle; false when
// there is none (the image is then cleared).
bool ShowMapArt(engine::UiImage& image, const std::string& artName);

} // namespace UiIcons
