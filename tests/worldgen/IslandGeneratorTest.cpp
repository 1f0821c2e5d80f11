// The island grid: validation, land, shore, outline, land masses and ranges.
#include <gtest/gtest.h>

#include "worldgen/IslandGenerator.h"

using WorldGeneration::Cell;
using WorldGeneration::IslandGenerator;
using WorldGeneration::TerrainGradient;

namespace {
// Builds small hand-made grids and checks which cells the generator calls land, water, edge or
// outline, how values convert through the gradient, and which exception and message bad input
// raises. A picture or nested rows go in with a gradient, the generator classifies the cells, and
// Pairs turns the resulting cell lists into comparable pairs. This gradient spans 0 to 1, so a
// normalised value and its terrain value are the same number here: 0.5 stays 0.5 and counts as
// land. The tests share no state, but inside LandEdgeOutlineAndMasses the checks depend on the
// writes made before them.
TerrainGradient GameGradient() {
    TerrainGradient g;
    g.AddLayer("land", 1.0);
    g.AddLayer("sea", 0.0);
    return g;
}

// Rows drawn as text: '#' land (1.0), '.' water (0.0).
IslandGenerator FromPicture(const std::vector<std::string>& rows) {
    // The outer index is y, counted from the top line of the picture, and the inner index is x. In
    // {"#..", "...", "..#"} the land is therefore at (0, 0) and (2, 2).
    std::vector<std::vector<double>> values;
    for (const auto& row : rows) {
        std::vector<double> line;
        for (char c : row) line.push_back(c == '#' ? 1.0 : 0.0);
        values.push_back(line);
    }
    return IslandGenerator(values, GameGradient());
}

// Turns a thrown message into a value that EXPECT_EQ can compare. An action that does not throw
// gives "(no error)", so a missing exception shows up as a text mismatch. Only types derived from
// std::exception are caught; others pass on to the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// Keeps the order of the cells, so comparisons made through it check the order of a list as well
// as its contents.
std::vector<std::pair<int, int>> Pairs(const std::vector<Cell>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const Cell& c : cells) out.emplace_back(c.x, c.y);
    return out;
}
} // namespace

TEST(IslandGenerator, ConstructionErrorsInOrder) {
    using Grid = IslandGenerator::Grid;
    const std::vector<double> row2{0.0, 0.0};
    const std::vector<double> row3{0.0, 0.0, 0.0};
    // Each grid and each row is optional, so a missing grid, an empty grid and a missing row are
    // separate cases with their own texts. Where a grid has two faults, the expected text shows
    // which one is found first.
    const std::pair<std::optional<Grid>, const char*> cases[] = {
        {std::nullopt, "Normalized cell value array cannot be null"},
        {Grid{}, "Normalized cell value array cannot be empty"},
        {Grid{std::nullopt, row2}, "Normalized cell value array cannot contain null values"},
        {Grid{row2, row3}, "Normalized cell value array rows have mismatched lengths"},
        // Rows are checked from 0 upward: the mismatch in row 1 is found before the missing row 2.
        {Grid{row2, row3, std::nullopt}, "Normalized cell value array rows have mismatched lengths"},
        {Grid{row2, std::nullopt, row3}, "Normalized cell value array cannot contain null values"},
    };
    for (const auto& [grid, text] : cases) {
        // Builds the generator twice per case, once for the message and once for the exception
        // type, because ErrorOf drops the type.
        EXPECT_EQ(ErrorOf([&] { IslandGenerator g(grid, GameGradient()); }), text);
        EXPECT_THROW(IslandGenerator(grid, GameGradient()), std::invalid_argument);
    }
    // A missing gradient is accepted, unlike a missing grid, and acts as a gradient with no
    // layers.
    IslandGenerator noGradient(Grid{row2, row2}, std::nullopt);
    EXPECT_EQ(noGradient.TerrainGradient().Count(), 0);
    EXPECT_EQ(noGradient.Width(), 2);
    EXPECT_EQ(noGradient.Height(), 2);
}

TEST(IslandGenerator, ValuesInOneArrayRowByRow) {
    const IslandGenerator rows({{0.0, 1.0, 0.25}, {1.0, 0.0, 0.0}}, GameGradient());
    // The flat form stores cell (x, y) at index y * width + x. With width 3, (2, 0) is index 2,
    // which holds 0.25, and (0, 1) is index 3, which holds 1.0.
    const IslandGenerator flat(3, 2, {0.0, 1.0, 0.25, 1.0, 0.0, 0.0}, GameGradient());
    EXPECT_EQ(flat.Width(), 3);
    EXPECT_EQ(flat.Height(), 2);
    EXPECT_EQ(flat.GetNormalizedCellValue(2, 0), 0.25);
    EXPECT_EQ(Pairs(flat.LandCells()), Pairs(rows.LandCells()));
    EXPECT_EQ(Pairs(flat.OutlineCells()), Pairs(rows.OutlineCells()));
    // A 3 x 2 grid needs 6 values and gets 2.
    EXPECT_EQ(ErrorOf([] {
                  IslandGenerator(3, 2, {0.0, 1.0}, GameGradient());
              }),
              "Normalized cell value array does not fit its width and height");
    // Zero values do fit a 0 x 0 grid, so this case is reported as empty and not as a size
    // mismatch.
    EXPECT_EQ(ErrorOf([] { IslandGenerator(0, 0, {}, GameGradient()); }),
              "Normalized cell value array cannot be empty");
}

TEST(IslandGenerator, ReadsWritesAndTheirErrors) {
    IslandGenerator g = FromPicture({"#..", "...", "..#"});
    // The grid is 3 x 3, so 3 is the first x past the end.
    EXPECT_EQ(ErrorOf([&] { g.GetNormalizedCellValue(3, 0); }), "Cell coordinates out of range");
    EXPECT_EQ(ErrorOf([&] { g.GetCellValue(0, -1); }), "Cell coordinates out of range");
    EXPECT_THROW(g.IsCellLand(-1, 0), std::out_of_range);
    EXPECT_EQ(ErrorOf([&] { g.SetNormalizedCellValue(1, 1, 1.5); }), "Normalized cell value must be in range [0, 1]");
    EXPECT_EQ(g.GetNormalizedCellValue(1, 1), 0.0) << "a failed write leaves the grid unchanged";
    // SetCellValue takes terrain units, and its limits come from the gradient's lowest and highest
    // layers. They are 0 and 1 here, and -0.5 and 2 for the wider gradient below.
    EXPECT_EQ(ErrorOf([&] { g.SetCellValue(1, 1, 2.0); }), "Terrain value must be in range [0, 1]");

    TerrainGradient wide;
    wide.AddLayer("deep", -0.5);
    wide.AddLayer("peak", 2.0);
    IslandGenerator w({{0.0, 1.0}}, wide);
    EXPECT_EQ(ErrorOf([&] { w.SetCellValue(0, 0, 3.0); }), "Terrain value must be in range [-0.5, 2]");
    // The gradient spans 2.5 units, so 0.75 is stored as (0.75 + 0.5) / 2.5 = 0.5. Land height is
    // measured from 0 to the top layer: 0.75 / 2 = 0.375.
    w.SetCellValue(0, 0, 0.75);
    EXPECT_EQ(w.GetNormalizedCellValue(0, 0), 0.5);
    EXPECT_EQ(w.GetCellValue(0, 0), 0.75);
    EXPECT_EQ(w.GetNormalizedLandHeight(0, 0), 0.375);
    // Below 0 the depth is a share of the lowest layer, -0.25 / -0.5 = 0.5, and the land height is
    // 0 instead of negative.
    w.SetCellValue(0, 0, -0.25);
    EXPECT_EQ(w.GetNormalizedWaterDepth(0, 0), 0.5);
    EXPECT_EQ(w.GetNormalizedLandHeight(0, 0), 0.0);
    EXPECT_EQ(w.GetTerrainLayer(0, 0), "deep");
    EXPECT_EQ(w.GetTerrainLayer(1, 0), "peak");

    // A height of exactly 0 is water.
    IslandGenerator zero({{0.0}}, GameGradient());
    EXPECT_TRUE(zero.IsCellWater(0, 0));
    EXPECT_FALSE(zero.IsCellLand(0, 0));
}

// Without layers even a normalised value of 1.0 is not land. Height and depth must both be exactly
// 0; a NaN from dividing by an empty range would fail these checks.
TEST(IslandGenerator, EmptyGradientIsAllWater) {
    IslandGenerator g({{0.3, 1.0}, {0.7, 0.0}}, TerrainGradient());
    EXPECT_TRUE(g.LandCells().empty());
    EXPECT_EQ(g.LandMasses(), 0);
    EXPECT_EQ(g.GetNormalizedLandHeight(1, 0), 0.0);
    EXPECT_EQ(g.GetNormalizedWaterDepth(1, 0), 0.0);
}

TEST(IslandGenerator, LandEdgeOutlineAndMasses) {
    IslandGenerator g = FromPicture({
        "##...",
        "##...",
        "..#..",
        ".....",
        "....#",
    });
    EXPECT_EQ(Pairs(g.LandCells()), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}, {4, 4}}));
    // (0, 0) sits on the border with only land inside the grid: not an edge cell.
    EXPECT_FALSE(g.IsCellEdge(0, 0));
    // An edge cell is land with water directly beside it. (1, 1) qualifies through (2, 1) and (1,
    // 2). The list runs row by row.
    EXPECT_EQ(Pairs(g.EdgeCells()), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {2, 2}, {4, 4}}));
    EXPECT_TRUE(g.IsCellOutline(2, 0));
    EXPECT_FALSE(g.IsCellOutline(3, 3)) << "a corner neighbour does not make an outline";
    EXPECT_FALSE(g.IsCellOutline(1, 1)) << "land is never outline";
    EXPECT_FALSE(g.IsCellEdge(9, 9)) << "out of the grid: never raises";
    // The eight are (2, 0), (2, 1), (0, 2), (1, 2), (3, 2), (2, 3), (4, 3) and (3, 4). (2, 1)
    // touches both (1, 1) and (2, 2) but is listed once.
    EXPECT_EQ(g.OutlineCells().size(), 8u);
    // (2, 2) touches the block only at a corner: one mass; (4, 4) is a second.
    EXPECT_EQ(g.LandMasses(), 2);
    // Sinks the second mass. The cell lists follow the write, but the count obtained before it
    // stays at 2, so it can't be used to see the effect of a write.
    g.SetNormalizedCellValue(4, 4, 0.0);
    EXPECT_EQ(g.LandMasses(), 2) << "the count is cached";
    EXPECT_EQ(g.LandCells().size(), 5u) << "land, shore and outline follow every write";
    EXPECT_FALSE(g.IsCellEdge(4, 4));
    // Raises (3, 0) out of the water. It turns from outline to edge, and its neighbour (4, 0)
    // becomes outline in its place.
    g.SetCellValue(3, 0, 0.5);
    EXPECT_TRUE(g.IsCellEdge(3, 0));
    EXPECT_FALSE(g.IsCellOutline(3, 0));
    EXPECT_TRUE(g.IsCellOutline(4, 0));
    // Corners two cells apart stay separate. With land in the centre, next line, they all join
    // through it diagonally. A ring around a hole is still one mass.
    EXPECT_EQ(FromPicture({"#.#", "...", "#.#"}).LandMasses(), 4);
    EXPECT_EQ(FromPicture({"#.#", ".#.", "#.#"}).LandMasses(), 1);
    EXPECT_EQ(FromPicture({"###", "#.#", "###"}).LandMasses(), 1);
    EXPECT_EQ(g.Cells().size(), 25u);
    EXPECT_EQ(g.Cells()[1], (Cell{1, 0})) << "row by row";
}

TEST(IslandGenerator, CellsInRange) {
    IslandGenerator g = FromPicture({"...", "...", "..."});
    // The distance limit is inclusive: (1, 0) at exactly 1 is in, (1, 1) at about 1.41 is out.
    // Results go column by column, x first and then y, unlike the row-by-row order of LandCells.
    EXPECT_EQ(Pairs(g.GetCellsInRange(0, 0, 1.0)), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(
        Pairs(g.GetCellsInRange(Cell{1, 1}, 1.5)),
        (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    // The four-number form takes an inclusive lower and upper bound per axis and clips them to the
    // grid, so -5 to 1 becomes 0 to 1.
    EXPECT_EQ(Pairs(g.GetCellsInRange(-5, 1, -5, 1)),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // A range wholly outside the grid gives an empty list and does not raise.
    EXPECT_TRUE(g.GetCellsInRange(5, 9, 0, 2).empty());
    EXPECT_EQ(Pairs(g.GetCellsInRange(2, 2, 0.0)), (std::vector<std::pair<int, int>>{{2, 2}}));
}
