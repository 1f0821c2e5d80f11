// The art atlas over a baked art pack: the same names and tiles as the drawn atlas, with no drawing. The
// pictures stay in the pack until a renderer uploads them (lazy textures), and go again after that.
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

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

std::filesystem::path& UiListFile() {
    static std::filesystem::path file;
    return file;
}

std::unique_ptr<std::vector<BundledArt::UiEntry>>& UiList() {
    static std::unique_ptr<std::vector<BundledArt::UiEntry>> list;
    return list;
}

const ArtCache::Entry* Kept(const std::string& name) {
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

void SetFiles(std::filesystem::path pack, std::filesystem::path uiList) {
    ArtAtlas::ClearAll();
    Atlas().file = std::move(pack);
    Atlas().opened = false;
    UiListFile() = std::move(uiList);
    UiList().reset();
}

bool Has(const std::string& name) { return Kept(name) != nullptr; }

bool Find(const std::string& name, ArtImage& image) {
    const ArtCache::Entry* kept = Kept(name);
    if (!kept || !ArtCache::ReadPixels(*kept, image.rgba)) return false;
    image.name = name;
    image.width = kept->width;
    image.height = kept->height;
    image.pivotX = kept->pivotX;
    image.pivotY = kept->pivotY;
    return true;
}

const std::vector<UiEntry>& UiArtList() {
    auto& list = UiList();
    if (list) return *list;
    std::ifstream in(UiListFile(), std::ios::binary);
    if (!in) Log::PrintError("(BundledArt.UiArtList) No interface list at {0}", UiListFile().string());
    std::ostringstream text;
    text << in.rdbuf();
    list = std::make_unique<std::vector<UiEntry>>(ParseUiArtList(text.str()));
    return *list;
}

} // namespace BundledArt

bool ArtAtlas::Draw(const std::string& name, ArtImage& image) { return BundledArt::Find(name, image); }

bool ArtAtlas::Knows(const std::string& name) { return Kept(name) != nullptr; }

engine::TileRef ArtAtlas::Tile(const std::string& name) {
    if (name.empty()) return nullptr;
    State& state = Atlas();
    if (auto it = state.tiles.find(name); it != state.tiles.end()) return it->second;
    const ArtCache::Entry* kept = Kept(name);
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
        if (!Kept(names.back())) return {};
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
