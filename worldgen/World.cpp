/*
 * Builds a world from a seed in a fixed sequence: the starting island, a ring of seven islands,
 * two outer rings, then ocean. Island sizes and contents come from generator draws, each given a
 * cell and an index. The island list is shared state: outer placement tests against the islands
 * already in it, so changing the build order changes the layout. Ocean filling comes last because
 * it takes whatever positions are still empty.
 */
#include "worldgen/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Log.h"
#include "economy/NaturalFeaturesData.h"
#include "map/Map.h"
#include "map/MapTilesData.h"
#include "progression/Exploration.h"
#include "worldgen/Truncate.h"

using Nymra::CeilToInt32;
using Nymra::FloorToInt32;
using Nymra::RoundAwayFromZero;

// The counts are derived in turn, each bounding the next. With r = 4 the tile draw gets bounds 14
// and 24. A tile count of 20 with frac 0.62 gives 13 land, and the stone draw then gets bounds 1
// and 6. If stone is 4, rem is 9 and is split between grass and the remainder.
Island::Data World::IslandRecipe(std::int32_t k, double r, double mountainLow, std::int32_t oilMin, double oilFactor,
                                 std::int32_t oilMax) {
    const WorldGeneration::Cell c{k, k};
    const std::int32_t tile = generator.GetRandomIntFromCell(c, FloorToInt32(r * 3.5), CeilToInt32(r * r * 1.5), 1);
    const double frac = generator.GetRandomDoubleFromCell(c, 0.55, 0.7, 2);
    const std::int32_t land = CeilToInt32(frac * tile);
    const std::int32_t stone = generator.GetRandomIntFromCell(c, 1, CeilToInt32(land * 0.4), 2);
    const std::int32_t rem = land - stone;
    std::int32_t grass = 0;
    // With rem at 0 the upper bound would be -1, so the draw is skipped and grass stays 0.
    if (rem >= 1) {
        // The lower bound is capped at 12 to stay within the upper one: rem 40 would otherwise
        // give 16. For rem 9 the bounds are 3 and 8, the upper one leaving at least one tile that
        // is not grass.
        const std::int32_t low = std::max(0, std::min(FloorToInt32(rem * 0.4), 12));
        grass = generator.GetRandomIntFromCell(c, low, rem > 12 ? 12 : rem - 1, 3);
    }
    const std::int32_t forest = generator.GetRandomIntFromCell(c, FloorToInt32(rem * 0.2), CeilToInt32(rem * 0.5), 5);
    const std::int32_t mountain =
        generator.GetRandomIntFromCell(c, FloorToInt32(stone * mountainLow), CeilToInt32(stone * 0.6), 6);
    // Only the upper bound is clamped here. For 20 tiles with 4 stone, a factor of 0.1 gives 2 and
    // a factor of 0.3 gives 5.
    const std::int32_t oilMax_ = std::clamp(CeilToInt32((tile - stone) * oilFactor), 0, oilMax);
    const std::int32_t oil = generator.GetRandomIntFromCell(c, oilMin, oilMax_, 7);
    return Island::Data(tile, stone, grass, rem - grass, forest, std::min(stone, mountain), oil, r, 10);
}

// Moves the candidate one unit further out per attempt. The island list is finite and the distance
// keeps growing, so a clear position is reached in the end.
GridPos World::PlaceClear(double r, double theta) {
    int step = 4;
    while (true) {
        const double t = r + 5.5 + step;
        const GridPos candidate{RoundAwayFromZero(std::cos(theta) * t), RoundAwayFromZero(std::sin(theta) * t), 0};
        ++step;
        bool collides = false;
        for (const auto& island : islands) {
            const GridPos d = candidate - island->Position();
            const float distance = std::sqrt(static_cast<float>(d.x * d.x + d.y * d.y + d.z * d.z));
            // Touching circles are accepted: radii 4 and 5.5 need a distance of at least 9.5.
            if (r + island->IslandData().Radius() > distance) {
                collides = true;
                break;
            }
        }
        if (!collides) return candidate;
    }
}

void World::Ocean(GridPos from, GridPos to) {
    std::uint32_t j = 0;
    const auto deposit = NaturalFeaturesData::GetData("ocean deposit");
    // Tiles made here share the ocean record, and the islands' tiles a few others: the type is compared once
    // per record (records never change), not once per neighbour.
    const auto oceanData = MapTilesData::GetMapTileData("ocean");
    std::vector<const MapTile::Data*> otherRecords;
    const auto isOcean = [&](const MapTile& tile) {
        const MapTile::Data* data = tile.GetData().get();
        if (oceanData && data == oceanData.get()) return true;
        if (std::find(otherRecords.begin(), otherRecords.end(), data) != otherRecords.end()) return false;
        if (tile.Type() == "ocean") return true;
        otherRecords.push_back(data);
        return false;
    };
    // What is known of each position of the rectangle and its border: a tile there stays the same tile for the
    // whole pass (the pass only fills empty positions), so it is looked at once. An empty position is asked
    // every time, as the map may adopt a tile there when asked.
    enum : std::uint8_t { Unknown, Ocean, Other };
    // The table extends one position beyond the rectangle on each side, so neighbours of edge
    // tiles have a slot. For x from 0 to 4 the width is 7, covering -1 to 5.
    const int left = from.x - 1, bottom = from.y - 1;
    const int width = std::max(to.x - from.x + 3, 0), height = std::max(to.y - from.y + 3, 0);
    std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Unknown);
    const auto slot = [&](int x, int y) {
        return static_cast<std::size_t>(x - left) * static_cast<std::size_t>(height) +
               static_cast<std::size_t>(y - bottom);
    };
    const auto isOther = [&](int x, int y) {
        std::uint8_t& entry = known[slot(x, y)];
        if (entry == Unknown) {
            const MapTile* next = Map::GetMapTile(GridPos{x, y, 0});
            // An empty neighbour does not count as land, so positions the scan has yet to fill do
            // not spoil open water.
            if (next == nullptr) return false;
            entry = isOcean(*next) ? Ocean : Other;
        }
        return entry == Other;
    };
    for (int x = from.x; x <= to.x; ++x) {
        for (int y = from.y; y <= to.y; ++y) {
            const GridPos p{x, y, 0};
            if (Map::GetMapTile(p) != nullptr) continue;
            MapTile* tile = Map::SetTerrainTile(p, oceanData, 0);
            if (tile != nullptr) known[slot(x, y)] = isOcean(*tile) ? Ocean : Other;
            // Open water means that none of the eight neighbours holds a tile of another type.
            bool openWater = true;
            for (int dx = -1; dx <= 1 && openWater; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    if (isOther(x + dx, y + dy)) {
                        openWater = false;
                        break;
                    }
                }
            }
            if (!openWater) continue;
            const std::int32_t draw = generator.GetRandomIntFromCell(10, 2, 0, 1000, j);
            // The index advances for each open-water position, whether or not a deposit is placed.
            // Changing the scan order or the skip conditions therefore shifts the draws of all
            // later positions.
            ++j;
            if (draw <= 30 && tile != nullptr) tile->SetNaturalFeature(deposit);
        }
    }
}

void World::Generate(std::uint32_t seed) {
    const auto started = std::chrono::steady_clock::now();
    islands.clear();
    // Has to precede the draws below, which all read this shared generator.
    generator = WorldGeneration::WorldGenerator(seed);

    islands.push_back(std::make_unique<Island>(GridPos{0, 0, 0}, Island::Data(45, 10, 16, 4, 6, 4, 0, 5.5, 1), true));
    startPosition = islands.front()->StartPosition();
    const GridPos s = startPosition;
    std::vector<GridPos> startBlock;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) startBlock.push_back(GridPos{s.x + dx, s.y + dy, 0});
    Exploration::ForceExploreAll(startBlock);

    const double a0 = generator.GetRandomDoubleFromCell(-1, -1, 0.0, TwoPi, 0);
    for (std::int32_t k = 0; k < 7; ++k) {
        const double r = generator.GetRandomDoubleFromCell(3, 3, 3.0, 6.0, static_cast<std::uint32_t>(k));
        const double theta = a0 + (k * TwoPi) / 7;
        // 5.5 is the radius of the starting island, so the two circles just touch. Rounding away
        // from zero can only widen the gap.
        const double d = r + 5.5;
        const GridPos position{RoundAwayFromZero(std::cos(theta) * d), RoundAwayFromZero(std::sin(theta) * d), 0};
        const Island::Data data = IslandRecipe(k, r, 0.2, 0, 0.1, 2);
        islands.push_back(std::make_unique<Island>(position, data, false));
    }

    const auto outerRing = [](std::int32_t count, std::uint32_t angleIndex) {
        const double a = generator.GetRandomDoubleFromCell(-1, -1, 0.0, TwoPi, angleIndex);
        for (std::int32_t k = 0; k < count; ++k) {
            // Indices start at 7, past the 0 to 6 used for radii in the first ring.
            const double r = generator.GetRandomDoubleFromCell(3, 3, 3.0, 5.5, static_cast<std::uint32_t>(k + 7));
            const double theta = a + (k * TwoPi) / count;
            // Each island joins the list before the next one is placed, so later islands also keep
            // clear of earlier ones in their own ring.
            const GridPos position = PlaceClear(r, theta);
            const Island::Data data = IslandRecipe(k, r, 0.3, 1, 0.3, 6);
            islands.push_back(std::make_unique<Island>(position, data, false));
        }
    };
    outerRing(12, 1);
    outerRing(15, 2);

    Ocean(GridPos{Map::MinCoordinate, Map::MinCoordinate, 0}, GridPos{Map::MaxCoordinate, Map::MaxCoordinate, 0});

    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Log::Print("(World.Generate) World generation time elapsed: {0}", elapsed);
}

// Resets only the state held here; map tiles are not touched.
void World::ClearAll() {
    islands.clear();
    startPosition = GridPos{};
    generator = WorldGeneration::WorldGenerator(0u);
}
