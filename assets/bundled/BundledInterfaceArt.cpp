// The interface's art from the baked pack: UiArt's pictures at the density the screen needs (of those
// baked), the research icons and the objectives' stamp, as the cairo drawers give them.
#include <algorithm>
#include <cmath>
#include <map>

#include "assets/ResearchIconArt.h"
#include "assets/StampArt.h"
#include "assets/UiArt.h"
#include "assets/bundled/BundledArt.h"
#include "engine/Texture.h"
#include "engine/ui/UiCanvas.h"

namespace {

int Density() {
    // As the drawn art chooses it (whole steps of the reference canvas), up to the densities baked.
    const float wanted = std::ceil(engine::UiCanvas::Scale() - 0.05f);
    return static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(BundledArt::MaxUiDensity)));
}

// Textures of pack pictures by name, made once (a picture's pixels wait in the pack until drawn).
engine::TextureId TextureOf(const std::string& name) {
    static std::map<std::string, engine::TextureId> made;
    auto& id = made[name];
    if (id && engine::Texture::Exists(id)) return id;
    ArtImage image;
    if (!BundledArt::Find(name, image)) return id = 0;
    id = engine::Texture::CreateLazy(image.width, image.height, [name] {
        ArtImage again;
        BundledArt::Find(name, again);
        return again.rgba;
    });
    return id;
}

ArtImage Picture(const std::string& name, const std::string& fallback) {
    ArtImage image;
    if (!BundledArt::Find(name, image)) BundledArt::Find(fallback, image);
    return image;
}

const BundledArt::UiEntry* UiEntryOf(const std::string& name) {
    for (const auto& entry : BundledArt::UiArtList())
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

namespace UiArt {

engine::TextureId Texture(const std::string& name) {
    if (!UiEntryOf(name)) return 0;
    return TextureOf(BundledArt::UiName(Density(), name));
}

engine::UiBorders Borders(const std::string& name) {
    const BundledArt::UiEntry* entry = UiEntryOf(name);
    if (!entry) return {};
    const auto s = static_cast<float>(Density());
    const engine::UiBorders& b = entry->borders;
    return {b.left * s, b.bottom * s, b.right * s, b.top * s};
}

float PixelsPerUnit() { return static_cast<float>(Density()); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : BundledArt::UiArtList()) names.push_back(entry.name);
    return names;
}

void Apply(engine::UiImage& image, const std::string& name) {
    image.texture = Texture(name);
    image.slice = Borders(name);
    image.pixelsPerUnit = PixelsPerUnit();
}

bool WriteContactSheet(const std::string&) { return false; } // the desktop build draws contact sheets

} // namespace UiArt

namespace StampArt {
ArtImage Draw(int size) { return Picture("stamp/" + std::to_string(size), "stamp/256"); }
} // namespace StampArt

namespace ResearchIconArt {
ArtImage Draw(const std::string& icon, int size) {
    const std::string s = std::to_string(size);
    return Picture("research/" + icon + "/" + s, "research/*/" + s);
}
ArtImage DrawUnknown(int size) { return Picture("research/?/" + std::to_string(size), "research/?/128"); }
} // namespace ResearchIconArt
