// The shaped grid of one island: normalized cell values read through a terrain gradient as heights.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "worldgen/TerrainGradient.h"

namespace WorldGeneration {

struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

class IslandGenerator {
public:
    // Rows of equal length, row y and column x. An absent row (std::nullopt) or array is rejected.
    using Grid = std::vector<std::optional<std::vector<double>>>;

    IslandGenerator(std::optional<Grid> normalizedTerrainValues, std::optional<TerrainGradient> terrainGradient);
    IslandGenerator(std::vector<std::vector<double>> normalizedTerrainValues, TerrainGradient terrainGradient);
    // The values of a width x height grid in one array, row by row; a size that does not fit is rejected.
    IslandGenerator(int width, int height, std::vector<double> normalizedTerrainValues,
                    TerrainGradient terrainGradient);

    static constexpr std::array<Cell, 4> s_AdjacentOffsets = {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}};

    int Width() const { return width; }
    int Height() const { return height; }
    const WorldGeneration::TerrainGradient& TerrainGradient() const { return terrainGradient; }

    double GetNormalizedCellValue(int x, int y) const;
    double GetNormalizedCellValue(Cell c) const { return GetNormalizedCellValue(c.x, c.y); }
    void SetNormalizedCellValue(int x, int y, double value);
    void SetNormalizedCellValue(Cell c, double value) { SetNormalizedCellValue(c.x, c.y, value); }

    double MapNormalizedValueToTerrain(double v) const;
    double MapTerrainToNormalizedValue(double t) const;

    double GetCellValue(int x, int y) const;
    double GetCellValue(Cell c) const { return GetCellValue(c.x, c.y); }
    void SetCellValue(int x, int y, double value);
    void SetCellValue(Cell c, double value) { SetCellValue(c.x, c.y, value); }

    double GetNormalizedWaterDepth(int x, int y) const;
    double GetNormalizedWaterDepth(Cell c) const { return GetNormalizedWaterDepth(c.x, c.y); }
    double GetNormalizedLandHeight(int x, int y) const;
    double GetNormalizedLandHeight(Cell c) const { return GetNormalizedLandHeight(c.x, c.y); }
    std::string GetTerrainLayer(int x, int y) const;
    std::string GetTerrainLayer(Cell c) const { return GetTerrainLayer(c.x, c.y); }

    bool IsCellInBounds(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }
    bool IsCellInBounds(Cell c) const { return IsCellInBounds(c.x, c.y); }
    bool IsCellLand(int x, int y) const {
        CheckBounds(x, y);
        return LandAt(x, y);
    }
    bool IsCellLand(Cell c) const { return IsCellLand(c.x, c.y); }
    bool IsCellWater(int x, int y) const {
        CheckBounds(x, y);
        return WaterAt(x, y);
    }
    bool IsCellWater(Cell c) const { return IsCellWater(c.x, c.y); }
    bool IsCellEdge(int x, int y) const;
    bool IsCellEdge(Cell c) const { return IsCellEdge(c.x, c.y); }
    bool IsCellOutline(int x, int y) const;
    bool IsCellOutline(Cell c) const { return IsCellOutline(c.x, c.y); }

    // Snapshots of the grid as it is now, row by row (y outer, x inner).
    std::vector<Cell> Cells() const;
    std::vector<Cell> LandCells() const;
    std::vector<Cell> EdgeCells() const;
    std::vector<Cell> OutlineCells() const;

    // Separate land masses with eight-neighbour connectivity; counted once, then cached.
    int LandMasses();

    // In-bounds cells of the rectangle, x outer and y inner, both ascending.
    std::vector<Cell> GetCellsInRange(int minX, int maxX, int minY, int maxY) const;
    std::vector<Cell> GetCellsInRange(int x, int y, double radius) const;
    std::vector<Cell> GetCellsInRange(Cell center, double radius) const {
        return GetCellsInRange(center.x, center.y, radius);
    }

private:
    void CheckBounds(int x, int y) const;
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    // Whether the terrain value of a cell (as GetCellValue computes it) is above 0, kept per cell and
    // refreshed by every change of a value: the shape tests read it many times per cell.
    void ComputeLandMask();
    bool ComputeLand(std::size_t at) const { return minValue + (maxValue - minValue) * values[at] > 0.0; }
    bool LandAt(int x, int y) const { return land[At(x, y)] != 0; }
    bool WaterAt(int x, int y) const { return land[At(x, y)] == 0; }

    // Row by row (y outer, x inner).
    std::vector<double> values;
    std::vector<std::uint8_t> land;
    int width = 0;
    int height = 0;
    WorldGeneration::TerrainGradient terrainGradient;
    // The gradient's ends, read for every cell (the gradient cannot change once the generator has it).
    double minValue = 0.0;
    double maxValue = 0.0;
    int landMasses = -1;
};

} // namespace WorldGeneration
