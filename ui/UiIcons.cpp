#include "ui/UiIcons.h"

#include "assets/ArtAtlas.h"
#include "engine/Ui.h"
#include "ui/resources/ResourceIcons.h"
#include "ui/shell/InterfaceArt.h"
#include "ui/shell/ShellArt.h"

namespace UiIcons {

engine::TextureId Named(const std::string& name) {
    // Panels, cards, tabs and buttons are the shell's white rounded box, tinted by each widget.
    if (name == BarPanel || name == BarTab || name == FacePanel || name == CardPanel || name == Button)
        return ShellArt::Rounded();
    if (name == Circle) return ShellArt::Circle();
    return InterfaceArt::Texture(name);
}

engine::TextureId Resource(const std::string& sprite) {
    if (sprite.empty()) return 0;
    return ResourceIcons::Texture(sprite);
}

bool ShowMapArt(engine::UiImage& image, const std::string& artName) {
    if (artName.empty() || !ArtAtlas::Knows(artName)) {
        image.texture = 0;
        image.color = engine::Color::Clear();
        return false;
    }
    const engine::Sprite sprite = ArtAtlas::SpriteOf(artName);
    image.texture = sprite.texture;
    image.source = sprite.source;
    image.color = engine::Color::White();
    return sprite.Valid();
}

} // namespace UiIcons
