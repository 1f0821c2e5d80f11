// The art atlas over a baked art pack: the same names and tiles as the drawn atlas, with no drawing. The
// pictures stay in the pack until a renderer uploads them (lazy textures), and go again after that.
#include <map>
#include <memory>
#include <set>

#include "assets/ArtAtlas.h"
#include "assets/ArtCache.h"
#include "assets/TerrainArt.h"
#include "assets/bundled/BundledArt.h"
#include "core/Log.h"
#include "engine/Texture.h"
#include "map/BlendPatterns.h"

namespace {

struct State {
    std::filesystem::path file;
    bool opened = false;
    std::map<std::string, engine::TileRef> tiles;
    std::map<const engine::Tile*, std::string> names;
    std::map<std::uint64_t, engine::TextureId> textures; // by the pixels' place in the pack
    std::set<std::string> missing;
};

State& Atlas() {
    static State state;
    return state;
}

const ArtCache::Entry* Find(const std::string& name) {
    State& state = Atlas();
    if (!state.opened) {
        state.opened = true;
        if (ArtCache::OpenBaked(state.file))
            Log::Print("(BundledArt.Open) {0} pictures in {1}", ArtCache::Count(), state.file.string());
        else
            Log::PrintError("(BundledArt.Open) No art pack at {0}", state.file.string());
    }
    return ArtCache::IsOpen() ? ArtCache::Find(name) : nullptr;
}

} // namespace

namespace BundledArt {

void SetFile(std::filesystem::path file) {
    ArtAtlas::ClearAll();
    Atlas().file = std::move(file);
    Atlas().opened = false;
}

} // namespace BundledArt

bool ArtAtlas::Draw(const std::string& name, ArtImage& image) {
    const ArtCache::Entry* kept = Find(name);
    if (!kept || !ArtCache::ReadPixels(*kept, image.rgba)) return false;
    image.name = name;
    image.width = kept->width;
    image.height = kept->height;
    image.pivotX = kept->pivotX;
    image.pivotY = kept->pivotY;
    return true;
}

bool ArtAtlas::Knows(const std::string& name) { return Find(name) != nullptr; }

engine::TileRef ArtAtlas::Tile(const std::string& name) {
    if (name.empty()) return nullptr;
    State& state = Atlas();
    if (auto it = state.tiles.find(name); it != state.tiles.end()) return it->second;
    const ArtCache::Entry* kept = Find(name);
    if (!kept) {
        if (state.missing.insert(name).second) Log::PrintError("(ArtAtlas.Tile) No art named '{0}'", name);
        return nullptr;
    }
    engine::TextureId& texture = state.textures[kept->offset];
    if (!engine::Texture::Exists(texture))
        texture = engine::Texture::CreateLazy(kept->width, kept->height, [entry = *kept] {
            std::vector<std::uint8_t> rgba;
            ArtCache::ReadPixels(entry, rgba);
            return rgba;
        });
    auto tile = std::make_shared<engine::Tile>();
    tile->sprite.texture = texture;
    tile->sprite.pixelsPerUnit = static_cast<float>(ArtScale::PixelsPerUnit);
    tile->sprite.textureSize = {static_cast<float>(kept->width), static_cast<float>(kept->height)};
    tile->sprite.pivot = {kept->pivotX / static_cast<float>(kept->width),
                          1.0f - kept->pivotY / static_cast<float>(kept->height)};
    state.tiles.emplace(name, tile);
    state.names[tile.get()] = name;
    return tile;
}

engine::Sprite ArtAtlas::SpriteOf(const std::string& name) {
    engine::TileRef tile = Tile(name);
    return tile ? tile->sprite : engine::Sprite{};
}

std::string ArtAtlas::NameOf(const engine::TileRef& tile) {
    if (!tile) return {};
    const auto& names = Atlas().names;
    auto it = names.find(tile.get());
    return it == names.end() ? std::string() : it->second;
}

std::vector<std::string> ArtAtlas::BlendTileNames(const std::string& terrain) {
    std::vector<std::string> names;
    for (std::string_view pattern : BlendPatterns::Table()) {
        names.push_back(TerrainArt::BlendName(terrain, pattern));
        if (!Find(names.back())) return {};
    }
    return names;
}

// Nothing to draw ahead: every picture is already drawn, and its texture is made when first shown.
void ArtAtlas::Preload() {}

std::size_t ArtAtlas::Count() { return Atlas().tiles.size(); }

void ArtAtlas::ClearAll() {
    State& state = Atlas();
    for (auto& [offset, texture] : state.textures)
        if (engine::Texture::Exists(texture)) engine::Texture::Destroy(texture);
    state.textures.clear();
    state.tiles.clear();
    state.names.clear();
    state.missing.clear();
}
