// UiIcons: the pictures the game's panels show, by name: interface art (panels, buttons, marks), resource
// icons and the map's art (tiles and buildings) for previews.
#pragma once
#include <string>

#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {
class UiImage;
}

namespace UiIcons {

inline const std::string BarPanel = "panel";
inline const std::string BarTab = "tab";
inline const std::string FacePanel = "panel";
inline const std::string CardPanel = "panel_indented";
inline const std::string Button = "button";
inline const std::string Circle = "circle";
inline const std::string Alert = "icon_alert";
inline const std::string Boost = "icon_boost";
inline const std::string UnknownResearch = "icon_unknown_research";
inline const std::string Info = "icon_info";
inline const std::string ExplorePoint = "icon_explore";

// Interface art by name; none when no art answers to it (the image then shows its plain colour).
engine::TextureId Named(const std::string& name);
// The icon of a resource by its definition's sprite name.
engine::TextureId Resource(const std::string& sprite);
// Puts a picture of the map's art ("farm", "terrain/grass") on an image, with its source rectangle; false when
// there is none.
bool ShowMapArt(engine::UiImage& image, const std::string& artName);

} // namespace UiIcons
