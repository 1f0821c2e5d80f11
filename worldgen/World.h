// The world grown from one seed: the starting island, three rings of islands and the ocean around them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GridPos.h"
#include "worldgen/Island.h"
#include "worldgen/WorldGenerator.h"

class World {
public:
    static constexpr double TwoPi = 6.283185307179586;

    // Builds the world into an empty map (reset the map first when regenerating in the same process).
    static void Generate(std::uint32_t seed);

    static GridPos StartPosition() { return startPosition; }
    static const std::vector<std::unique_ptr<Island>>& Islands() { return islands; }
    static const WorldGeneration::WorldGenerator& Generator() { return generator; }

    // The parameters of island k of a ring with radius r.
    static Island::Data IslandRecipe(std::int32_t k, double r, double mountainLow, std::int32_t oilMin,
                                     double oilFactor, std::int32_t oilMax);
    // The first position along direction theta, from distance r + 5.5 + 4 outward, that keeps clear of every
    // island already made.
    static GridPos PlaceClear(double r, double theta);
    // Ocean on every free position of the square, with ocean deposits on open water.
    static void Ocean(GridPos from, GridPos to);

    static void ClearAll();

private:
    static inline GridPos startPosition;
    static inline std::vector<std::unique_ptr<Island>> islands;
    static inline WorldGeneration::WorldGenerator generator{0u};
};
