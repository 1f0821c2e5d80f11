/*
 * Holds a rectangular grid of normalized values in one flat array and reads them as terrain
 * heights, stretched linearly between the two ends of a gradient. Construction checks the grid's
 * shape, flattens it and derives a land mask, which the setters refresh for the one cell they
 * change. The shore and land mass queries read that mask, while heights, depths and layer names
 * are computed from the stored values on each call. Changes belong before the first land mass
 * count, because that count is kept from then on.
 */
#include "worldgen/IslandGenerator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "worldgen/Truncate.h"

namespace WorldGeneration {

namespace {
// Checks the shape before touching the data: the first row fixes the width and each later row must
// match it. The rows are then moved out, so the caller's grid is left with emptied rows and must
// not be read afterwards.
std::vector<std::vector<double>> Validate(std::optional<IslandGenerator::Grid>& grid) {
    if (!grid) throw std::invalid_argument("Normalized cell value array cannot be null");
    if (grid->empty()) throw std::invalid_argument("Normalized cell value array cannot be empty");
    std::size_t width = 0;
    for (std::size_t y = 0; y < grid->size(); ++y) {
        const auto& row = (*grid)[y];
        if (!row) throw std::invalid_argument("Normalized cell value array cannot contain null values");
        if (y == 0) width = row->size();
        if (row->size() != width)
            throw std::invalid_argument("Normalized cell value array rows have mismatched lengths");
    }
    std::vector<std::vector<double>> rows;
    rows.reserve(grid->size());
    for (auto& row : *grid) rows.push_back(std::move(*row));
    return rows;
}

std::optional<IslandGenerator::Grid> Wrap(std::vector<std::vector<double>> rows) {
    IslandGenerator::Grid grid;
    grid.reserve(rows.size());
    for (auto& row : rows) grid.emplace_back(std::move(row));
    return grid;
}
} // namespace

// An absent gradient is replaced by a default one. The gradient is declared before its two cached
// ends in the class, so it is already built when they are read from it.
IslandGenerator::IslandGenerator(std::optional<Grid> grid, std::optional<WorldGeneration::TerrainGradient> gradient)
    : terrainGradient(gradient ? std::move(*gradient) : WorldGeneration::TerrainGradient()),
      minValue(terrainGradient.Min()), maxValue(terrainGradient.Max()) {
    const std::vector<std::vector<double>> rows = Validate(grid);
    height = static_cast<int>(rows.size());
    width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    values.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const auto& row : rows) values.insert(values.end(), row.begin(), row.end());
    ComputeLandMask();
}

// Takes over the flat array without copying it row by row. The sign check comes first because a
// negative size cast to an unsigned type would wrap to a huge number and make the size comparison
// meaningless.
IslandGenerator::IslandGenerator(int width_, int height_, std::vector<double> flat,
                                 WorldGeneration::TerrainGradient gradient)
    : values(std::move(flat)), width(width_), height(height_), terrainGradient(std::move(gradient)),
      minValue(terrainGradient.Min()), maxValue(terrainGradient.Max()) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Normalized cell value array cannot be empty");
    if (values.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("Normalized cell value array does not fit its width and height");
    ComputeLandMask();
}

// Rebuilds the whole mask from the values, so it has to run after they are in place in each
// constructor.
void IslandGenerator::ComputeLandMask() {
    land.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) land[i] = ComputeLand(i) ? 1 : 0;
}

// Wraps the plain rows so that they pass through the same checks as the optional ones. Only the
// missing-row checks can never fire on this path.
IslandGenerator::IslandGenerator(std::vector<std::vector<double>> rows, WorldGeneration::TerrainGradient gradient)
    : IslandGenerator(Wrap(std::move(rows)), std::optional<WorldGeneration::TerrainGradient>(std::move(gradient))) {}

void IslandGenerator::CheckBounds(int x, int y) const {
    if (!IsCellInBounds(x, y)) throw std::out_of_range("Cell coordinates out of range");
}

double IslandGenerator::GetNormalizedCellValue(int x, int y) const {
    CheckBounds(x, y);
    return values[At(x, y)];
}

// The limits 0 and 1 are both accepted. The mask entry must be renewed right after the value, or
// the shore tests would go on seeing the old height.
void IslandGenerator::SetNormalizedCellValue(int x, int y, double value) {
    CheckBounds(x, y);
    if (value < 0.0 || value > 1.0) throw std::out_of_range("Normalized cell value must be in range [0, 1]");
    values[At(x, y)] = value;
    land[At(x, y)] = ComputeLand(At(x, y)) ? 1 : 0;
}

// Linear stretch: with ends -50 and 100, a value of 0.5 becomes -50 + 150 * 0.5 = 25.
double IslandGenerator::MapNormalizedValueToTerrain(double v) const { return minValue + (maxValue - minValue) * v; }

// Inverse of the mapping above: with ends -50 and 100, a height of 25 becomes 75 / 150 = 0.5. The
// two ends must differ, as their difference is the divisor.
double IslandGenerator::MapTerrainToNormalizedValue(double t) const { return (t - minValue) / (maxValue - minValue); }

double IslandGenerator::GetCellValue(int x, int y) const {
    return MapNormalizedValueToTerrain(GetNormalizedCellValue(x, y));
}

// Accepts a height in terrain units, checks it against the gradient's ends and stores it
// normalized, so the array holds one kind of value whichever setter was used.
void IslandGenerator::SetCellValue(int x, int y, double value) {
    CheckBounds(x, y);
    const double min = minValue, max = maxValue;
    if (value < min || value > max)
        throw std::out_of_range(fmt::format("Terrain value must be in range [{0}, {1}]", min, max));
    values[At(x, y)] = MapTerrainToNormalizedValue(value);
    land[At(x, y)] = ComputeLand(At(x, y)) ? 1 : 0;
}

// Share of the greatest depth: at height -20 with a minimum of -50 the result is 0.4. Land is
// clamped to 0 first, and a gradient without depth returns 0 instead of dividing by zero.
double IslandGenerator::GetNormalizedWaterDepth(int x, int y) const {
    const double height = GetCellValue(x, y);
    if (minValue == 0.0) return 0.0;
    return std::min(height, 0.0) / minValue;
}

// Mirror of the water depth: height 25 with a maximum of 100 gives 0.25, and water gives 0.
double IslandGenerator::GetNormalizedLandHeight(int x, int y) const {
    const double height = GetCellValue(x, y);
    if (maxValue == 0.0) return 0.0;
    return std::max(height, 0.0) / maxValue;
}

std::string IslandGenerator::GetTerrainLayer(int x, int y) const {
    return terrainGradient.ValueToLayerName(GetCellValue(x, y));
}

// Only the four side neighbours count, and those beyond the grid are skipped, so land at the
// border is not an edge merely for lying there. Out-of-range coordinates give false here rather
// than an exception.
bool IslandGenerator::IsCellEdge(int x, int y) const {
    if (!IsCellInBounds(x, y) || !LandAt(x, y)) return false;
    for (const Cell& o : s_AdjacentOffsets)
        if (IsCellInBounds(x + o.x, y + o.y) && WaterAt(x + o.x, y + o.y)) return true;
    return false;
}

bool IslandGenerator::IsCellOutline(int x, int y) const {
    if (!IsCellInBounds(x, y) || !WaterAt(x, y)) return false;
    for (const Cell& o : s_AdjacentOffsets)
        if (IsCellInBounds(x + o.x, y + o.y) && LandAt(x + o.x, y + o.y)) return true;
    return false;
}

std::vector<Cell> IslandGenerator::Cells() const {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()));
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) cells.push_back({x, y});
    return cells;
}

std::vector<Cell> IslandGenerator::LandCells() const {
    std::vector<Cell> cells;
    cells.reserve(values.size());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (LandAt(x, y)) cells.push_back({x, y});
    return cells;
}

// Filters the land cells, which keeps their row by row order.
std::vector<Cell> IslandGenerator::EdgeCells() const {
    std::vector<Cell> cells;
    for (const Cell& c : LandCells())
        if (IsCellEdge(c.x, c.y)) cells.push_back(c);
    return cells;
}

std::vector<Cell> IslandGenerator::OutlineCells() const {
    std::vector<Cell> cells;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (IsCellOutline(x, y)) cells.push_back({x, y});
    return cells;
}

// Counts by flood fill on a copy of the mask, clearing cells as they are reached. Land at (0, 0)
// and (1, 1) alone counts as one mass, although neither cell is a side neighbour of the other.
int IslandGenerator::LandMasses() {
    if (landMasses >= 0) return landMasses;
    const int w = Width(), h = Height();
    std::vector<std::uint8_t> pending = this->land;
    const auto at = [this](int x, int y) { return At(x, y); };
    int count = 0;
    std::vector<Cell> stack;
    // Land masses join across corners too: the 3 x 3 block around a cell, clipped to the grid. Started from
    // each land cell row by row.
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            const Cell start{sx, sy};
            if (!pending[at(start.x, start.y)]) continue;
            ++count;
            pending[at(start.x, start.y)] = 0;
            stack.push_back(start);
            while (!stack.empty()) {
                const Cell c = stack.back();
                stack.pop_back();
                for (int x = std::max(c.x - 1, 0); x <= c.x + 1 && x < w; ++x)
                    for (int y = std::max(c.y - 1, 0); y <= c.y + 1 && y < h; ++y) {
                        if (!pending[at(x, y)]) continue;
                        // Cleared when pushed, not when popped, so a cell reached from several
                        // neighbours enters the stack only once.
                        pending[at(x, y)] = 0;
                        stack.push_back({x, y});
                    }
            }
        }
    // A grid without land stores 0, which still differs from the initial -1 and so is not counted
    // again.
    landMasses = count;
    return landMasses;
}

// Both limits are inclusive and are clipped to the grid; a reversed range gives an empty list. The
// result runs column by column, unlike the row by row lists above.
std::vector<Cell> IslandGenerator::GetCellsInRange(int minX, int maxX, int minY, int maxY) const {
    std::vector<Cell> cells;
    for (int x = std::max(minX, 0); x <= maxX && x < Width(); ++x)
        for (int y = std::max(minY, 0); y <= maxY && y < Height(); ++y) cells.push_back({x, y});
    return cells;
}

std::vector<Cell> IslandGenerator::GetCellsInRange(int x, int y, double radius) const {
    // Half the side of a search square that surely covers the circle: radius 2.5 gives 3, so x - 3
    // to x + 3 is scanned and the distance test then drops the corners.
    const int a = Nymra::TruncToInt32(radius + 1.0);
    std::vector<Cell> cells;
    for (const Cell& c : GetCellsInRange(x - a, x + a, y - a, y + a)) {
        const double dx = c.x - x, dy = c.y - y;
        // Compares squares to avoid a root; a cell exactly on the circle is included.
        if (radius * radius >= dx * dx + dy * dy) cells.push_back(c);
    }
    return cells;
}

} // namespace WorldGeneration
