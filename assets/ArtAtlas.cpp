// The art atlas: names resolved to drawn pictures, uploaded once as textures.
#include "assets/ArtAtlas.h"

#include <map>
#include <set>

#include "assets/AnimatedArt.h"
#include "assets/ArtCache.h"
#include "assets/BuildingArt.h"
#include "assets/CoastArt.h"
#include "assets/FeatureArt.h"
#include "assets/FogArt.h"
#include "assets/TerrainArt.h"
#include "assets/WaterArt.h"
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
std::map<const engine::Tile*, std::string>& Names() {
    static std::map<const engine::Tile*, std::string> names;
    return names;
}
std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Pixels per world unit of a picture by its name (the pack keeps only sizes and pivots).
float PixelsPerUnitOf(const std::string& name) {
    bool frontier = false;
    int variant = 0;
    return FogArt::Parse(name, frontier, variant) ? FogArt::PixelsPerUnit : static_cast<float>(ArtScale::PixelsPerUnit);
}

// Eight "0"/"1" characters.
bool ValidPattern(const std::string& pattern) {
    return pattern.size() == 8 && pattern.find_first_not_of("01") == std::string::npos;
}

// "<feature>_<i>" or "feature/<feature>/<i>".
bool ParseFeature(const std::string& name, std::string& feature, int& index) {
    std::string rest;
    char separator;
    if (StartsWith(name, "feature/")) {
        rest = name.substr(8);
        separator = '/';
    } else {
        rest = name;
        separator = '_';
    }
    auto at = rest.rfind(separator);
    if (at == std::string::npos || at + 1 >= rest.size()) return false;
    std::string number = rest.substr(at + 1);
    for (char c : number)
        if (c < '0' || c > '9' || number.size() > 4) return false;
    feature = rest.substr(0, at);
    const auto& known = FeatureArt::Features();
    if (std::find(known.begin(), known.end(), feature) == known.end()) return false;
    index = std::stoi(number) % FeatureArt::VariantCount(feature);
    return true;
}

} // namespace

bool ArtAtlas::Draw(const std::string& name, ArtImage& image) {
    if (name == "terrain/ocean") {
        image = WaterArt::Ocean(0);
        return true;
    }
    if (StartsWith(name, "shore/")) {
        const std::string pattern = name.substr(6);
        if (!ValidPattern(pattern)) return false;
        image = CoastArt::Shore(pattern);
        return true;
    }
    if (StartsWith(name, "coast/")) {
        const std::string rest = name.substr(6);
        const auto at = rest.rfind('/');
        if (at == std::string::npos) return false;
        const std::string terrain = rest.substr(0, at), pattern = rest.substr(at + 1);
        if (!TerrainArt::Knows(terrain) || terrain == "ocean" || !ValidPattern(pattern)) return false;
        image = CoastArt::Coast(terrain, pattern);
        return true;
    }
    {
        bool frontier = false;
        int variant = 0;
        if (FogArt::Parse(name, frontier, variant)) {
            image = FogArt::Cloud(frontier, variant, 0);
            return true;
        }
    }
    if (StartsWith(name, "terrain/")) {
        std::string terrain = name.substr(8);
        if (!TerrainArt::Knows(terrain)) return false;
        image = TerrainArt::BaseTile(terrain);
        return true;
    }
    if (StartsWith(name, "blend/")) {
        std::string rest = name.substr(6);
        auto at = rest.rfind('/');
        if (at == std::string::npos) return false;
        std::string terrain = rest.substr(0, at), pattern = rest.substr(at + 1);
        if (!TerrainArt::Knows(terrain) || !BlendPatterns::IndexOf(pattern)) return false;
        image = TerrainArt::BlendTile(terrain, pattern);
        return true;
    }
    if (name == "fog/far" || name == "fog/frontier") {
        image = TerrainArt::FogTile(name == "fog/frontier");
        return true;
    }
    if (BuildingArt::IsEmptyPad(name)) {
        image = BuildingArt::EmptyPad();
        return true;
    }
    if (StartsWith(name, "building/")) {
        image = BuildingArt::Sprite(name.substr(9));
        return true;
    }
    if (StartsWith(name, "select/")) {
        const auto& names = BuildingArt::SelectPieceNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                image = std::move(BuildingArt::SelectPieces()[i]);
                return true;
            }
        return false;
    }
    if (name == BuildingArt::TreasureMarkerName()) {
        image = BuildingArt::TreasureMarker();
        return true;
    }
    std::string feature;
    int index = 0;
    if (ParseFeature(name, feature, index)) {
        image = FeatureArt::Variant(feature, index);
        return true;
    }
    // The building table names its tiles by type ("farm", "lumber_camp").
    if (BuildingArt::Has(name)) {
        image = BuildingArt::Sprite(name);
        return true;
    }
    return false;
}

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
        entry.texture = engine::Texture::CreateLazy(kept->width, kept->height,
                                                    [name, kept = *kept] { return KeptPixels(name, kept); });
    } else {
        if (!Draw(name, image)) {
            if (Missing().insert(name).second) Log::PrintError("(ArtAtlas.Tile) No art named '{0}'", name);
            return nullptr;
        }
        ArtCache::Add(name, image);
        entry.texture = engine::Texture::Create(std::move(image.rgba), image.width, image.height);
    }
    auto tile = std::make_shared<engine::Tile>();
    tile->sprite.texture = entry.texture;
    tile->sprite.pixelsPerUnit = image.pixelsPerUnit;
    tile->sprite.textureSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
    tile->sprite.pivot = {image.pivotX / static_cast<float>(image.width),
                          1.0f - image.pivotY / static_cast<float>(image.height)};
    entry.tile = tile;
    AnimatedArt::Track(name, entry.texture);
    Names()[tile.get()] = name;
    entries.emplace(name, entry);
    return tile;
}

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

void ArtAtlas::Preload() {
    for (const std::string& terrain : TerrainArt::Terrains()) {
        Tile(TerrainArt::BaseName(terrain));
        if (terrain == "ocean") continue; // the lowest rank never blends over anything
        for (const std::string& name : BlendTileNames(terrain)) Tile(name);
    }
    Tile("fog/far");
    Tile("fog/frontier");
    for (bool frontier : {false, true})
        for (int variant = 0; variant < FogArt::Variants; ++variant) Tile(FogArt::Name(frontier, variant));
    for (const std::string& feature : FeatureArt::Features())
        for (int i = 0; i < FeatureArt::VariantCount(feature); ++i) Tile(FeatureArt::Name(feature, i));
    for (const std::string& type : BuildingArt::Types()) Tile(BuildingArt::Name(type));
    Tile(BuildingArt::EmptyPadName());
    for (const std::string& piece : BuildingArt::SelectPieceNames()) Tile(piece);
    Tile(BuildingArt::TreasureMarkerName());
}

std::size_t ArtAtlas::Count() { return Entries().size(); }

void ArtAtlas::ClearAll() {
    TerrainArt::ClearFieldCache();
    for (auto& [name, entry] : Entries())
        if (engine::Texture::Exists(entry.texture)) engine::Texture::Destroy(entry.texture);
    Entries().clear();
    Names().clear();
    AnimatedArt::Clear();
    Missing().clear();
}
