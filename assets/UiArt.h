// The interface's art, drawn in code with cairo like the map art (same palette, light from the upper left):
// rounded panels and buttons for 9-slice, tab shapes, badges, small symbols, and an icon for every resource
// and item. Drawn on first use at the density the screen needs (1x to 3x the 1080 x 1920 reference).
#pragma once
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/ui/UiImage.h"

namespace UiArt {

// The picture of a name, drawn once; 0 for an unknown name. Names:
//   panel, panel/indented, panel/white, panel/bronze, panel/silver, panel/gold           (9-slice)
//   button/default, button/green, button/red, button/gray, button/white, each also "/pressed" (9-slice)
//   tab/left, tab/center, tab/right, each also "/selected"                              (9-slice)
//   badge, badge/0 ... badge/9, badge/9+, close, add, minus, check, lock, line,
//   arrow/left, arrow/right, arrow/up, arrow/down,
//   icon/<icon> for the resources' and items' "icon" names (icon/food, icon/chest_gold, ...)
engine::TextureId Texture(const std::string& name);
// 9-slice borders of a name in texture pixels (none for symbols and icons).
engine::UiBorders Borders(const std::string& name);
// Texture pixels per canvas unit of the art (the image's pixelsPerUnit).
float PixelsPerUnit();
// Every name above, in a stable order (the contact sheet, the gallery).
std::vector<std::string> Names();
// Sets an image to a name: texture, slice borders and density.
void Apply(engine::UiImage& image, const std::string& name);

// Draws every picture into one contact sheet (names under each), returns false if it cannot be written.
bool WriteContactSheet(const std::string& file);

} // namespace UiArt
