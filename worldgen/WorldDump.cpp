/*
 * Prints the current world as plain text, one line each for seed and start, then one per island
 * and one per tile. A dump from a seed first rebuilds the world, replacing the current one.
 */
#include "worldgen/WorldDump.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "economy/NaturalFeaturesData.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

std::string WorldDump::Generate(std::uint32_t seed) {
    // World::Generate clears its islands but not the map, and tiles left there would keep ocean
    // from filling their positions.
    Map::ClearAll();
    Exploration::ClearAll();
    World::Generate(seed);
    return Text();
}

std::string WorldDump::Text() {
    std::string out;
    auto sink = std::back_inserter(out);
    fmt::format_to(sink, "seed {}\n", World::Generator().Seed());
    fmt::format_to(sink, "start {} {}\n", World::StartPosition().x, World::StartPosition().y);
    const auto& islands = World::Islands();
    for (std::size_t i = 0; i < islands.size(); ++i) {
        const Island& island = *islands[i];
        const Island::Data& d = island.IslandData();
        // Seventeen significant digits identify a double exactly, so even the smallest radius
        // difference shows.
        fmt::format_to(sink, "island {} {} {} {:.17g} {} {} {} {} {} {} {} {}\n", i, island.Position().x,
                       island.Position().y, d.Radius(), d.TileCount(), d.StoneCount(), d.GrassCount(), d.DirtCount(),
                       d.ForestCount(), d.MountainCount(), d.OilCount(), d.MaxLandMasses());
    }
    std::vector<const MapTile*> tiles;
    for (const auto& tile : Map::Tiles()) tiles.push_back(tile.get());
    // Ordering by x, then y, makes the text independent of the order in which the map stores
    // tiles.
    std::sort(tiles.begin(), tiles.end(), [](const MapTile* a, const MapTile* b) {
        const GridPos pa = a->Position(), pb = b->Position();
        return pa.x != pb.x ? pa.x < pb.x : pa.y < pb.y;
    });
    for (const MapTile* tile : tiles) {
        std::string feature = "-";
        if (tile->NaturalFeature()) {
            feature = tile->NaturalFeature()->Type();
            // Underscores keep the feature a single space-separated field.
            std::replace(feature.begin(), feature.end(), ' ', '_');
        }
        fmt::format_to(sink, "tile {} {} {} {} {}\n", tile->Position().x, tile->Position().y, tile->Type(), feature,
                       tile->Explored() ? 1 : 0);
    }
    return out;
}
