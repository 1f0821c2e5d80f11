// The seeded source of everything random in a world: per-cell random streams, and island shaping.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "worldgen/IslandGenerator.h"
#include "worldgen/TerrainGradient.h"

namespace WorldGeneration {

class WorldGenerator {
public:
    // Seeded from the current local date and time.
    WorldGenerator();
    explicit WorldGenerator(std::uint32_t seed) : seed(seed) {}
    WorldGenerator(const WorldGenerator& other) : seed(other.seed) {}
    WorldGenerator& operator=(const WorldGenerator& other) {
        seed = other.seed;
        cursors.clear();
        return *this;
    }

    std::uint32_t Seed() const { return seed; }

    // The index-th value of the stream of cell (x, y): raw, or reduced to a half-open integer range, or scaled
    // to a double range.
    std::int32_t GetRandomIntFromCell(std::int32_t x, std::int32_t y, std::uint32_t index) const;
    std::int32_t GetRandomIntFromCell(Cell cell, std::uint32_t index) const {
        return GetRandomIntFromCell(cell.x, cell.y, index);
    }
    std::int32_t GetRandomIntFromCell(std::int32_t x, std::int32_t y, std::int32_t min, std::int32_t max,
                                      std::uint32_t index) const;
    std::int32_t GetRandomIntFromCell(Cell cell, std::int32_t min, std::int32_t max, std::uint32_t index) const {
        return GetRandomIntFromCell(cell.x, cell.y, min, max, index);
    }
    double GetRandomDoubleFromCell(std::int32_t x, std::int32_t y, double min, double max, std::uint32_t index) const;
    double GetRandomDoubleFromCell(Cell cell, double min, double max, std::uint32_t index) const {
        return GetRandomDoubleFromCell(cell.x, cell.y, min, max, index);
    }

    // The initial state of a cell's stream.
    std::uint32_t CellStreamSeed(std::int32_t x, std::int32_t y) const;

    IslandGenerator GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                           double maxRadius) const;
    IslandGenerator GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                           double maxRadius, std::int32_t desiredTileCount) const;
    IslandGenerator GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                           double maxRadius, double shorelineSlopeFactor) const;
    IslandGenerator GenerateIslandFromCell(std::int32_t x, std::int32_t y, const TerrainGradient& gradient,
                                           double maxRadius, std::int32_t desiredTileCount,
                                           double shorelineSlopeFactor) const;
    IslandGenerator GenerateIslandFromCell(Cell cell, const TerrainGradient& gradient, double maxRadius) const {
        return GenerateIslandFromCell(cell.x, cell.y, gradient, maxRadius);
    }
    IslandGenerator GenerateIslandFromCell(Cell cell, const TerrainGradient& gradient, double maxRadius,
                                           std::int32_t desiredTileCount) const {
        return GenerateIslandFromCell(cell.x, cell.y, gradient, maxRadius, desiredTileCount);
    }
    IslandGenerator GenerateIslandFromCell(Cell cell, const TerrainGradient& gradient, double maxRadius,
                                           double shorelineSlopeFactor) const {
        return GenerateIslandFromCell(cell.x, cell.y, gradient, maxRadius, shorelineSlopeFactor);
    }
    IslandGenerator GenerateIslandFromCell(Cell cell, const TerrainGradient& gradient, double maxRadius,
                                           std::int32_t desiredTileCount, double shorelineSlopeFactor) const {
        return GenerateIslandFromCell(cell.x, cell.y, gradient, maxRadius, desiredTileCount, shorelineSlopeFactor);
    }

    // How the cell streams are read. Cached (the default) keeps one generator per cell and reads on when a later
    // index is asked for; Literal re-seeds and skips on every call. Both give exactly the same values.
    enum class StreamMode { Cached, Literal };
    static void SetStreamMode(StreamMode mode) { streamMode = mode; }
    static StreamMode GetStreamMode() { return streamMode; }

private:
    // The raw output of the stream's (index + 1)-th step.
    std::uint32_t RawFromCell(std::int32_t x, std::int32_t y, std::uint32_t index) const;
    IslandGenerator GenerateIsland(std::int32_t x, std::int32_t y, const TerrainGradient& gradient, double maxRadius,
                                   std::int32_t desiredTileCount, double shorelineSlopeFactor) const;

    struct Cursor {
        std::uint32_t initial; // the stream's initial state
        std::uint32_t state;   // the state after `steps` steps
        std::uint64_t steps;   // 64-bit: index + 1 reaches 2^32
    };

    std::uint32_t seed;
    // One cursor per cell asked for, keyed by the cell's two coordinates.
    mutable std::unordered_map<std::uint64_t, Cursor> cursors;
    static inline StreamMode streamMode = StreamMode::Cached;
};

} // namespace WorldGeneration
