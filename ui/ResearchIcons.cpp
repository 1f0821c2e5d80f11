#include "ui/ResearchIcons.h"

#include <map>
#include <string>

#include "assets/ResearchIconArt.h"
#include "progression/Research.h"

namespace ResearchIcons {

namespace {
constexpr int Size = 128;

engine::TextureId Make(ArtImage image) {
    return engine::Texture::Create(std::move(image.rgba), image.width, image.height);
}

engine::TextureId Cached(const std::string& name, ArtImage (*draw)(const std::string&)) {
    static std::map<std::string, engine::TextureId> made;
    engine::TextureId& id = made[name];
    if (!id || !engine::Texture::Exists(id)) id = Make(draw(name));
    return id;
}
} // namespace

engine::TextureId Icon(const Research& research) {
    return Cached(research.Icon(), [](const std::string& icon) { return ResearchIconArt::Draw(icon, Size); });
}

engine::TextureId Unknown() {
    return Cached("\x01unknown", [](const std::string&) { return ResearchIconArt::DrawUnknown(Size); });
}

} // namespace ResearchIcons
