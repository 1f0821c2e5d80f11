/*
 * Gathers the names of the map's art into sets, so a name reached in several ways is listed once.
 * DrawnNames takes its names from the drawers, going through terrains, fog, coasts, features,
 * buildings and effects. AllNames starts from that result and adds the names that the building,
 * feature and map tile tables use. A new kind of drawn art has to be added to DrawnNames, from
 * where it reaches both lists.
 */
#include "assets/ArtCatalog.h"

#include "assets/ArtAtlas.h"
#include "assets/BuildingArt.h"
#include "assets/CoastArt.h"
#include "assets/EffectPictures.h"
#include "assets/FeatureArt.h"
#include "assets/FogArt.h"
#include "assets/TerrainArt.h"
#include "economy/BuildingsData.h"
#include "economy/NaturalFeaturesData.h"
#include "map/MapTilesData.h"

namespace {
// Every ring of eight neighbours that has at least one of the other kind, as "0"/"1" characters.
template <typename Visit>
void ForEachRing(Visit visit) {
    // Starts at 1 because 0 would be a ring with no neighbour of the other kind. Bit d sets
    // character d, so 5 gives "10100000"; 255 rings are visited.
    for (int bits = 1; bits < 256; ++bits) {
        std::string ring(8, '0');
        for (int d = 0; d < 8; ++d)
            if (bits & (1 << d)) ring[static_cast<std::size_t>(d)] = '1';
        visit(ring);
    }
}
} // namespace

std::set<std::string> ArtCatalog::DrawnNames() {
    std::set<std::string> names;
    for (const std::string& terrain : TerrainArt::Terrains()) {
        names.insert(TerrainArt::BaseName(terrain));
        if (terrain == "ocean") continue; // the lowest rank never blends over anything
        for (const std::string& name : ArtAtlas::BlendTileNames(terrain)) names.insert(name);
    }
    names.insert("fog/far");
    names.insert("fog/frontier");
    for (bool frontier : {false, true})
        for (int variant = 0; variant < FogArt::Variants; ++variant) names.insert(FogArt::Name(frontier, variant));
    // Goes through the rings instead of listing patterns: ShorePattern and CoastPattern turn each
    // ring into its pattern, and the set drops any repeats.
    ForEachRing([&](const std::string& ring) {
        names.insert(CoastArt::ShoreName(CoastArt::ShorePattern(ring)));
        for (const std::string& terrain : TerrainArt::Terrains())
            if (terrain != "ocean") names.insert(CoastArt::CoastName(terrain, CoastArt::CoastPattern(ring)));
    });
    for (const std::string& feature : FeatureArt::Features())
        for (int i = 0; i < FeatureArt::VariantCount(feature); ++i) names.insert(FeatureArt::Name(feature, i));
    for (const std::string& type : BuildingArt::Types()) names.insert(BuildingArt::Name(type));
    names.insert(BuildingArt::EmptyPadName());
    for (const std::string& piece : BuildingArt::SelectPieceNames()) names.insert(piece);
    names.insert(BuildingArt::TreasureMarkerName());
    for (const std::string& effect : EffectPictures::Names()) names.insert(effect);
    return names;
}

std::set<std::string> ArtCatalog::AllNames() {
    std::set<std::string> names = DrawnNames();
    // The spelling of the empty pad without slashes, which the atlas also answers to.
    names.insert("launch pad empty");
    names.insert(BuildingArt::Name("")); // a building without properties
    for (const auto& building : BuildingsData::BuildingTypes()) {
        names.insert(BuildingArt::Name(building.Type));
        if (!building.Tile.empty()) names.insert(building.Tile);
    }
    for (const auto& feature : NaturalFeaturesData::NaturalFeaturesList()) {
        // The list may hold null entries, which have no names to give.
        if (!feature) continue;
        for (const std::string& name : feature->DefaultTileVariants()) names.insert(name);
        for (const std::string& name : feature->DefaultSpriteVariants()) names.insert(name);
    }
    for (const auto& tile : MapTilesData::AllTiles()) {
        if (!tile) continue;
        // A map tile without a tile name of its own is listed under the base name of its terrain
        // type.
        names.insert(tile->Tile().empty() ? TerrainArt::BaseName(tile->Type()) : tile->Tile());
        if (!tile->BaseTile().empty()) names.insert(tile->BaseTile());
        for (const std::string& name : tile->TransitionTiles()) names.insert(name);
    }
    // The variant and transition lists above are inserted unchecked, so an empty string is taken
    // out once at the end; ArtAtlas::Tile gives no tile for it.
    names.erase("");
    return names;
}
