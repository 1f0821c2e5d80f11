/*
 * Puts art on images and buttons. Look and ButtonLook return functions to apply later, the others
 * act at once; names lead to UiArt, or to ArtAtlas for map art.
 */
#include "ui/UiIcons.h"

#include "assets/ArtAtlas.h"
#include "assets/UiArt.h"
#include "engine/Ui.h"

namespace UiIcons {

std::function<void(engine::UiImage&)> Look(const std::string& name) {
    return [name](engine::UiImage& image) {
        UiArt::Apply(image, name);
        image.color = engine::Color::White();
    };
}

void SetButtonLook(engine::UiButton& button, const std::string& name) {
    // A button already showing this picture is left untouched, its tint included.
    if (button.texture == UiArt::Texture(name)) return;
    UiArt::Apply(button, name);
    button.pressedTexture = UiArt::Texture(name + "/pressed");
    button.color = engine::Color::White();
}

std::function<void(engine::UiImage&)> ButtonLook(const std::string& name) {
    return [name](engine::UiImage& image) {
        // An image that is not a button is left as it is.
        if (auto* button = dynamic_cast<engine::UiButton*>(&image)) SetButtonLook(*button, name);
    };
}

engine::TextureId Resource(const std::string& sprite) {
    if (sprite.empty()) return 0;
    return UiArt::Texture("icon/" + sprite);
}

bool ShowMapArt(engine::UiImage& image, const std::string& artName) {
    if (artName.empty() || !ArtAtlas::Knows(artName)) {
        // Clear as well as textureless, so that no plain box is drawn.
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
