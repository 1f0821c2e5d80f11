#include "ui/shell/InterfaceArt.h"

#include "assets/UiArt.h"
#include "engine/ui/UiImage.h"

namespace InterfaceArt {

namespace {
// The art's own name, or a resource's or item's icon name ("chest_gold" is "icon/chest_gold").
std::string ArtName(const std::string& name) {
    if (name.empty()) return {};
    if (UiArt::Texture(name)) return name;
    if (UiArt::Texture(Icon(name))) return Icon(name);
    return {};
}
} // namespace

engine::TextureId Texture(const std::string& name) {
    const std::string art = ArtName(name);
    return art.empty() ? 0 : UiArt::Texture(art);
}

bool Apply(engine::UiImage& image, const std::string& name) {
    const std::string art = ArtName(name);
    if (art.empty()) return false;
    UiArt::Apply(image, art);
    return true;
}

std::string Icon(const std::string& iconName) { return "icon/" + iconName; }

} // namespace InterfaceArt
