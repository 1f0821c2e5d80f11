// The art atlas: names resolved to pictures (kept in the art pack, or drawn: ArtDrawing), uploaded once as
// textures.
#include "assets/ArtAtlas.h"

#include <map>
#include <set>

#include "assets/AnimatedArt.h"
#include "assets/ArtCache.h"
#include "assets/FogArt.h"
#include "assets/TerrainArt.h"
#include "core/Log.h"
#include "engine/Texture.h"
#include "map/BlendPatterns.h"

namespace {

struct Entry {
    engine::TileRef tile;
    engine::TextureId texture = 0;
};

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}
// Keyed by bare address. Entries holds a shared reference to each of these tiles, so an address
// cannot pass to another tile while it is listed.
std::map<const engine::Tile*, std::string>& Names() {
    static std::map<const engine::Tile*, std::string> names;
    return names;
}
// Names already reported, so that a missing one asked for again and again logs a single line until
// ClearAll.
std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

// Pixels per world unit of a picture by its name (the pack keeps only sizes and pivots).
float PixelsPerUnitOf(const std::string& name) {
    bool frontier = false;
    int variant = 0;
    return FogArt::Parse(name, frontier, variant) ? FogArt::PixelsPerUnit : static_cast<float>(ArtScale::PixelsPerUnit);
}

} // namespace

// The two lookups are cheap; a name in neither is drawn in full just to learn the answer, and the
// picture is thrown away.
bool ArtAtlas::Knows(const std::string& name) {
    if (Entries().count(name) || ArtCache::Find(name)) return true;
    ArtImage image;
    return Draw(name, image);
}

namespace {
// Pixels of a kept picture, read when a renderer first needs them; drawn again should the pack fail.
std::vector<std::uint8_t> KeptPixels(const std::string& name, const ArtCache::Entry& kept) {
    std::vector<std::uint8_t> rgba;
    if (ArtCache::ReadPixels(kept, rgba)) return rgba;
    ArtImage image;
    // The texture was created with the kept size, so a redrawn picture of another size cannot
    // stand in for the kept one.
    if (ArtAtlas::Draw(name, image) && image.width == kept.width && image.height == kept.height) return image.rgba;
    return {};
}
} // namespace

engine::TileRef ArtAtlas::Tile(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& entries = Entries();
    if (auto it = entries.find(name); it != entries.end()) return it->second.tile;
    // A picture kept from an earlier start needs only its size now; its pixels wait for a renderer.
    ArtImage image;
    Entry entry;
    if (const ArtCache::Entry* kept = ArtCache::Find(name)) {
        image.width = kept->width;
        image.height = kept->height;
        image.pivotX = kept->pivotX;
        image.pivotY = kept->pivotY;
        image.pixelsPerUnit = PixelsPerUnitOf(name);
        // The function runs later, when the cache may have dropped its entry, so it holds its own
        // copies of the name and the entry instead of the pointer from Find.
        entry.texture = engine::Texture::CreateLazy(kept->width, kept->height,
                                                    [name, kept = *kept] { return KeptPixels(name, kept); });
    } else {
        if (!Draw(name, image)) {
            if (Missing().insert(name).second) Log::PrintError("(ArtAtlas.Tile) No art named '{0}'", name);
            return nullptr;
        }
        // Must come before the texture is created, since that call moves the pixels out of
        // `image`.
        ArtCache::Add(name, image);
        entry.texture = engine::Texture::Create(std::move(image.rgba), image.width, image.height);
    }
    auto tile = std::make_shared<engine::Tile>();
    tile->sprite.texture = entry.texture;
    tile->sprite.pixelsPerUnit = image.pixelsPerUnit;
    tile->sprite.textureSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
    // The picture's pivot is in pixels from the top, the sprite's a fraction from the bottom. For
    // a 64 by 64 picture, a pivot of (32, 48) becomes (0.5, 0.25).
    tile->sprite.pivot = {image.pivotX / static_cast<float>(image.width),
                          1.0f - image.pivotY / static_cast<float>(image.height)};
    entry.tile = tile;
    // Called for every new picture; Track itself passes over names that do not move.
    AnimatedArt::Track(name, entry.texture);
    Names()[tile.get()] = name;
    entries.emplace(name, entry);
    return tile;
}

// Goes through Tile, so a sprite and a tile of one name share a texture, and a name without art
// gives a default sprite.
engine::Sprite ArtAtlas::SpriteOf(const std::string& name) {
    engine::TileRef tile = Tile(name);
    return tile ? tile->sprite : engine::Sprite{};
}

std::string ArtAtlas::NameOf(const engine::TileRef& tile) {
    if (!tile) return {};
    auto it = Names().find(tile.get());
    return it == Names().end() ? std::string() : it->second;
}

std::vector<std::string> ArtAtlas::BlendTileNames(const std::string& terrain) {
    std::vector<std::string> names;
    if (!TerrainArt::Knows(terrain)) return names;
    for (std::string_view pattern : BlendPatterns::Table()) names.push_back(TerrainArt::BlendName(terrain, pattern));
    return names;
}

std::size_t ArtAtlas::Count() { return Entries().size(); }

std::vector<std::string> ArtAtlas::MadeNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

// Textures are destroyed while Entries still lists them. Names has to be emptied along with
// Entries, because a freed tile's address may be used again. The art pack is not touched, so
// pictures kept there can be loaded again afterwards.
void ArtAtlas::ClearAll() {
    TerrainArt::ClearFieldCache();
    for (auto& [name, entry] : Entries())
        if (engine::Texture::Exists(entry.texture)) engine::Texture::Destroy(entry.texture);
    Entries().clear();
    Names().clear();
    AnimatedArt::Clear();
    Missing().clear();
}
