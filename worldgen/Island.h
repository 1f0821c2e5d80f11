// One island of the world: its parameters, its shaped grid, its cells in map positions and its tiles.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/GridPos.h"
#include "worldgen/IslandGenerator.h"
#include "worldgen/WorldGenerator.h"

class Island {
public:
    class Data {
    public:
        Data() = default;
        // Mountains never outnumber stones, and an island has at least one land mass.
        Data(std::int32_t tileCount, std::int32_t stoneCount, std::int32_t grassCount, std::int32_t dirtCount,
             std::int32_t forestCount, std::int32_t mountainCount, std::int32_t oilCount, double radius,
             std::int32_t maxLandMasses)
            : radius(radius), tileCount(tileCount), stoneCount(stoneCount), grassCount(grassCount),
              dirtCount(dirtCount), forestCount(forestCount),
              mountainCount(mountainCount < stoneCount ? mountainCount : stoneCount), oilCount(oilCount),
              maxLandMasses(maxLandMasses < 2 ? 1 : maxLandMasses) {}

        double Radius() const { return radius; }
        std::int32_t TileCount() const { return tileCount; }
        std::int32_t StoneCount() const { return stoneCount; }
        std::int32_t GrassCount() const { return grassCount; }
        std::int32_t DirtCount() const { return dirtCount; }
        std::int32_t ForestCount() const { return forestCount; }
        std::int32_t MountainCount() const { return mountainCount; }
        std::int32_t OilCount() const { return oilCount; }
        std::int32_t MaxLandMasses() const { return maxLandMasses; }

    private:
        double radius = 0.0;
        std::int32_t tileCount = 0, stoneCount = 0, grassCount = 0, dirtCount = 0, forestCount = 0, mountainCount = 0,
                     oilCount = 0, maxLandMasses = 1;
    };

    // Stores the fields and generates the island at once from World::Generator().
    Island(GridPos position, Data islandData, bool isStartLocation);

    // Shapes (regenerating invalid shapes from derived seeds), validates, converts and tiles the island.
    void Generate(const WorldGeneration::WorldGenerator& worldGen);

    GridPos IslandToMapSpace(WorldGeneration::Cell cell) const;
    WorldGeneration::Cell MapToIslandSpace(GridPos mapPosition) const;
    int CompareCellHeight(WorldGeneration::Cell a, WorldGeneration::Cell b) const;
    int CompareCellHeight(GridPos a, GridPos b) const;

    GridPos Position() const { return position; }
    const Data& IslandData() const { return islandData; }
    GridPos StartPosition() const { return startPosition; }
    bool IsStartingIsland() const { return isStartingIsland; }
    const WorldGeneration::IslandGenerator& IslandGen() const { return *islandGen; }
    const std::vector<GridPos>& SortedCells() const { return sortedCells; }
    // The shore and the water around it, in map positions: made on first use from the shaped grid, which
    // stays as it is once the island is made (nothing in generation itself needs them).
    const std::vector<GridPos>& EdgeCells() const;
    const std::vector<GridPos>& OutlineCells() const;
    // How many shapes were made before a valid one (1 when the first was valid).
    int ShapeAttempts() const { return shapeAttempts; }

    // Whether a shaped grid passes validation; for the starting island also picks the start position.
    bool Validate(WorldGeneration::IslandGenerator& shape);

private:
    void Convert();
    void CreateMapTiles();

    GridPos position;
    Data islandData;
    GridPos startPosition;
    bool isStartingIsland = false;
    std::optional<WorldGeneration::IslandGenerator> islandGen;
    std::vector<GridPos> sortedCells;
    mutable std::optional<std::vector<GridPos>> edgeCells, outlineCells;
    int shapeAttempts = 0;
};
