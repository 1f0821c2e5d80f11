/*
 * Builds an island and writes it to the shared Map, all from the constructor. Generate draws
 * shapes from successive seeds until Validate accepts one, Convert lists its land from highest to
 * lowest, and CreateMapTiles lays terrain down that list and then puts features on it. Validate
 * also picks the start position that CreateMapTiles relies on. Cells in the shape's own grid and
 * positions on the map are kept apart and converted by IslandToMapSpace and MapToIslandSpace.
 */
#include "worldgen/Island.h"

#include <algorithm>
#include <set>

#include "core/Log.h"
#include "economy/NaturalFeaturesData.h"
#include "map/Map.h"
#include "map/MapTilesData.h"
#include "worldgen/TerrainGradient.h"
#include "worldgen/Truncate.h"
#include "worldgen/World.h"

using WorldGeneration::Cell;

Island::Island(GridPos position_, Data islandData_, bool isStartLocation)
    : position(position_), islandData(islandData_), isStartingIsland(isStartLocation) {
    // World::Generator() must be ready before an island is constructed.
    Generate(World::Generator());
}

// The grid's corner lies R before `position` on both axes. With position (100, 50) and radius
// 20.7, R is 20, so cell (0, 0) maps to (80, 30) and cell (20, 20) to (100, 50).
GridPos Island::IslandToMapSpace(Cell cell) const {
    const std::int32_t R = Nymra::TruncToInt32(islandData.Radius());
    return GridPos{position.x + cell.x - R, position.y + cell.y - R, 0};
}

// Exact inverse of IslandToMapSpace for x and y, as long as both truncate the radius alike; z is
// dropped. A position off the island gives a cell outside the grid.
Cell Island::MapToIslandSpace(GridPos p) const {
    const std::int32_t R = Nymra::TruncToInt32(islandData.Radius());
    return Cell{p.x + R - position.x, p.y + R - position.y};
}

// Needs a generated shape, since the heights are read from islandGen.
int Island::CompareCellHeight(Cell a, Cell b) const {
    const double ha = islandGen->GetNormalizedLandHeight(a), hb = islandGen->GetNormalizedLandHeight(b);
    if (ha > hb) return 1;
    if (ha < hb) return -1;
    return 0;
}

int Island::CompareCellHeight(GridPos a, GridPos b) const {
    return CompareCellHeight(MapToIslandSpace(a), MapToIslandSpace(b));
}

void Island::Generate(const WorldGeneration::WorldGenerator& worldGen) {
    const std::int32_t R = Nymra::TruncToInt32(islandData.Radius());
    WorldGeneration::TerrainGradient gradient;
    gradient.AddLayer("land", 1.0);
    gradient.AddLayer("sea", 0.0);

    // A copy, so that reseeding leaves the world's generator alone. The start position and the
    // features are still drawn from World::Generator().
    WorldGeneration::WorldGenerator shaper = worldGen;
    std::set<std::uint32_t> triedSeeds{shaper.Seed()};
    shapeAttempts = 0;
    while (true) {
        ++shapeAttempts;
        // The corner passed here must be the one IslandToMapSpace subtracts, or tiles would land
        // beside the generated shape. Each round replaces the rejected shape.
        islandGen.emplace(shaper.GenerateIslandFromCell(position.x - R, position.y - R, gradient, islandData.Radius(),
                                                        islandData.TileCount()));
        if (Validate(*islandGen)) break;
        Log::Print("Island is not valid. New island is required.");
        // The next seed comes from the current generator, so the chain of seeds follows from the
        // first one.
        auto next = static_cast<std::uint32_t>(shaper.GetRandomIntFromCell(1, 1, 0));
        // A seed chain that comes back to a seed already tried would repeat the same invalid shapes forever.
        while (!triedSeeds.insert(next).second) ++next;
        shaper = WorldGeneration::WorldGenerator(next);
    }
    // Convert has to come first, because CreateMapTiles walks sortedCells.
    Convert();
    CreateMapTiles();
}

// An ordinary island only has to stay within the allowed number of land masses. A starting island
// also needs a cell with land around it, and accepting it sets startPosition.
bool Island::Validate(WorldGeneration::IslandGenerator& shape) {
    if (shape.LandMasses() > islandData.MaxLandMasses()) return false;
    if (!isStartingIsland) return true;
    // Land cells whose whole 5 x 5 block (clipped to the grid) is land.
    std::vector<Cell> candidates;
    const int w = shape.Width(), h = shape.Height();
    for (const Cell& c : shape.LandCells()) {
        bool allLand = true;
        // Clipping means a cell at (0, 0) is tested on just the 3 x 3 cells from 0 to 2. `allLand`
        // in the outer condition ends the scan once the inner loop has found water.
        for (int x = std::max(c.x - 2, 0); allLand && x <= c.x + 2 && x < w; ++x)
            for (int y = std::max(c.y - 2, 0); y <= c.y + 2 && y < h; ++y)
                if (!shape.IsCellLand(x, y)) {
                    allLand = false;
                    break;
                }
        if (allLand) candidates.push_back(c);
    }
    if (candidates.empty()) return false;
    std::size_t chosen = 0;
    if (candidates.size() > 1) {
        const std::int32_t count = static_cast<std::int32_t>(candidates.size());
        // A single candidate is taken without a draw. With more, the index runs from 0 to count -
        // 1.
        chosen = static_cast<std::size_t>(World::Generator().GetRandomIntFromCell(2, 1, 0, count - 1, 0));
    }
    startPosition = IslandToMapSpace(candidates[chosen]);
    return true;
}

void Island::Convert() {
    // Ascending, then reversed: the order among equal heights is fixed by the stable sort. Each height is
    // computed once (CompareCellHeight's values), not in every comparison.
    std::vector<std::pair<double, Cell>> land;
    for (const Cell& c : islandGen->LandCells()) land.emplace_back(islandGen->GetNormalizedLandHeight(c), c);
    // Two equal heights listed as A, B stay A, B here and become B, A after the reversal. A direct
    // descending sort would keep A, B and so change which cells get which terrain.
    std::stable_sort(land.begin(), land.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::reverse(land.begin(), land.end());
    sortedCells.clear();
    sortedCells.reserve(land.size());
    for (const auto& [height, c] : land) sortedCells.push_back(IslandToMapSpace(c));
    // These lists belong to the previous shape; they are rebuilt when next asked for.
    edgeCells.reset();
    outlineCells.reset();
}

// Converted on the first call and kept. The reference holds until Convert resets the list.
const std::vector<GridPos>& Island::EdgeCells() const {
    if (!edgeCells) {
        edgeCells.emplace();
        for (const Cell& c : islandGen->EdgeCells()) edgeCells->push_back(IslandToMapSpace(c));
    }
    return *edgeCells;
}

const std::vector<GridPos>& Island::OutlineCells() const {
    if (!outlineCells) {
        outlineCells.emplace();
        for (const Cell& c : islandGen->OutlineCells()) outlineCells->push_back(IslandToMapSpace(c));
    }
    return *outlineCells;
}

namespace {
bool Contains(const std::vector<GridPos>& list, GridPos p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

void RemoveFirst(std::vector<GridPos>& list, GridPos p) {
    auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end()) list.erase(it);
}

// Looks at the whole map, so a tile laid by anything else also counts as taken.
bool Free(GridPos p) { return Map::GetMapTile(p) == nullptr; }

// Does nothing where the map has no tile.
void PutFeature(GridPos p, const char* type) {
    if (MapTile* tile = Map::GetMapTile(p)) tile->SetNaturalFeature(NaturalFeaturesData::GetData(type));
}
} // namespace

// The order of the passes is the priority: stone, grass and dirt each walk the land from the top
// and take free cells up to their count, and sand gets the rest. Lower ground therefore gets the
// later types, and a pass may end short of its count when the land runs out.
void Island::CreateMapTiles() {
    const auto& gen = World::Generator();
    const GridPos s = startPosition;
    const Cell P{position.x, position.y};
    std::vector<GridPos> stones, grasses, dirts, sands;
    using Record = std::shared_ptr<const MapTile::Data>;
    const Record stone = MapTilesData::GetMapTileData("stone"), grass = MapTilesData::GetMapTileData("grass"),
                 dirt = MapTilesData::GetMapTileData("dirt"), sand = MapTilesData::GetMapTileData("sand");
    // The lists record the cells of each type in the order they were laid; the feature draws below
    // index into them.
    const auto set = [](GridPos p, const Record& type, std::vector<GridPos>& list) {
        Map::SetTerrainTile(p, type, 0);
        list.push_back(p);
    };

    std::vector<GridPos> startArea;
    // On other islands the start area stays empty, so inStart is false for any cell.
    if (isStartingIsland) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) startArea.push_back(GridPos{s.x + dx, s.y + dy, 0});
        std::stable_sort(startArea.begin(), startArea.end(),
                         [this](GridPos a, GridPos b) { return CompareCellHeight(a, b) < 0; });
        std::reverse(startArea.begin(), startArea.end());
    }
    const auto inStart = [&](GridPos p) { return Contains(startArea, p); };

    // Stone: the highest cells; the starting island gets exactly two stones around its start position.
    {
        const std::int32_t count = islandData.StoneCount();
        std::int32_t placed = 0, a = 0;
        for (const GridPos& cell : sortedCells) {
            if (placed >= count) break;
            if (!Free(cell)) continue;
            if (!isStartingIsland) {
                set(cell, stone, stones);
                ++placed;
                continue;
            }
            // Two stones already stand in the start area, so its other cells are passed over.
            if (a == 2 && inStart(cell)) continue;
            // The stones left are just enough to reach two, so they go to the start area. With a
            // count of 10 and none there yet, this happens once 8 are placed. Each stone lowers
            // the left side by one and the right side by at most one, so from a count of 2 upwards
            // the equality cannot be jumped over.
            if (a <= 1 && count - placed == 2 - a) {
                for (const GridPos& q : startArea) {
                    if (placed >= count) break;
                    // The start position itself is left for grass.
                    if (q == s || !Free(q)) continue;
                    set(q, stone, stones);
                    ++placed;
                    ++a;
                }
                continue;
            }
            if (cell == s) continue;
            set(cell, stone, stones);
            ++placed;
            if (inStart(cell)) ++a;
        }
    }

    // Grass: the start position first, and at least five grass tiles in the start area.
    {
        const std::int32_t count = islandData.GrassCount();
        std::int32_t placed = 0, b = 0;
        // Laid before the walk, so the start position does not depend on its height.
        if (isStartingIsland && Free(s)) {
            set(s, grass, grasses);
            placed = b = 1;
        }
        for (const GridPos& cell : sortedCells) {
            if (placed >= count) break;
            if (!Free(cell)) continue;
            if (!isStartingIsland) {
                set(cell, grass, grasses);
                ++placed;
                continue;
            }
            // The same reservation as for stone, with five as the minimum. With a count of 20 and
            // only the start position covered, the last four go to the start area once 16 are
            // placed. Further grass may still land there after the fifth.
            if (b <= 4 && count - placed == 5 - b) {
                for (const GridPos& q : startArea) {
                    if (placed >= count) break;
                    if (!Free(q)) continue;
                    set(q, grass, grasses);
                    ++placed;
                    ++b;
                }
                continue;
            }
            set(cell, grass, grasses);
            ++placed;
            if (inStart(cell)) ++b;
        }
    }

    {
        std::int32_t placed = 0;
        for (const GridPos& cell : sortedCells) {
            if (placed >= islandData.DirtCount()) break;
            if (!Free(cell)) continue;
            set(cell, dirt, dirts);
            ++placed;
        }
    }
    // No count applies: land still free becomes sand.
    for (const GridPos& cell : sortedCells)
        if (Free(cell)) set(cell, sand, sands);

    // Forest on grass and dirt; on the starting island exactly two in the start area.
    std::vector<GridPos> C = grasses;
    C.insert(C.end(), dirts.begin(), dirts.end());
    // Keeps forest off the start position.
    RemoveFirst(C, s);
    std::vector<std::int32_t> U;
    // Index into the random stream of cell P, shared by the forest, mountain and deposit draws.
    // One draw more or less in an earlier step shifts the later ones and so changes the island a
    // seed gives.
    std::uint32_t i = 0;
    const auto C_count = static_cast<std::int32_t>(C.size());
    const std::int32_t forestCount = islandData.ForestCount();
    // A count equal to or above the number of grass and dirt cells places no forest at all: 30
    // wanted on 30 cells gives none.
    if (forestCount >= 1 && forestCount < C_count) {
        std::int32_t remaining = forestCount, attempts = 0, f = 0;
        const auto used = [&](std::int32_t h) { return std::find(U.begin(), U.end(), h) != U.end(); };
        const auto startCount = static_cast<std::int32_t>(startArea.size());
        bool exhausted = false;
        // A rejected draw moves to the next value of the cell's stream; true once the attempts run out.
        const auto redraw = [&] {
            ++attempts;
            ++i;
            // The limit covers all forests together and also counts the rounds of the outer loop.
            // Reaching it leaves the island with fewer forests instead of hanging.
            if (attempts > 10000) exhausted = true;
            return exhausted;
        };
        while (remaining > 0 && !exhausted) {
            if (++attempts > 10000) break;
            // The forests left are just enough to bring the start area to two. With 6 wanted and
            // none there yet, the last two are drawn from the start area.
            const bool forced = isStartingIsland && f < 2 && remaining == 2 - f;
            if (forced) {
                while (true) {
                    const std::int32_t m = gen.GetRandomIntFromCell(P, 0, startCount - 1, i);
                    const GridPos q = startArea[static_cast<std::size_t>(m)];
                    const MapTile* tile = Map::GetMapTile(q);
                    // The start area can hold stone, which is not in C, so a draw there must also
                    // be checked for terrain and for an existing feature.
                    if (q == s || !Contains(C, q) || (tile != nullptr && tile->NaturalFeature())) {
                        if (redraw()) break;
                        continue;
                    }
                    PutFeature(q, "forest");
                    U.push_back(m);
                    ++f;
                    break;
                }
            } else {
                while (true) {
                    const std::int32_t h = gen.GetRandomIntFromCell(P, 0, C_count - 1, i);
                    const GridPos q = C[static_cast<std::size_t>(h)];
                    // Once the start area has two forests, its cells are refused.
                    if (used(h) || (f == 2 && inStart(q))) {
                        if (redraw()) break;
                        continue;
                    }
                    PutFeature(q, "forest");
                    U.push_back(h);
                    if (inStart(q)) ++f;
                    break;
                }
            }
            if (exhausted) break;
            --remaining;
            // A successful draw uses up its value too, so the next forest starts on a new one.
            ++i;
        }
    }

    // `wanted` features on distinct cells drawn from `cells`, when fewer are wanted than there are cells.
    const auto placeOnDistinct = [&](const std::vector<GridPos>& cells, std::int32_t wanted, const char* feature) {
        const auto count = static_cast<std::int32_t>(cells.size());
        // With fewer wanted than cells, an unused index remains for each draw, which the retry
        // loop below needs in order to end.
        if (wanted < 1 || wanted >= count) return;
        std::vector<std::int32_t> usedIndices;
        for (std::int32_t placed = 0; placed < wanted; ++placed) {
            std::int32_t h;
            do {
                // `i` advances on rejected draws as well; otherwise the same index would come back
                // forever.
                h = gen.GetRandomIntFromCell(P, 0, count - 1, i++);
            } while (std::find(usedIndices.begin(), usedIndices.end(), h) != usedIndices.end());
            PutFeature(cells[static_cast<std::size_t>(h)], feature);
            usedIndices.push_back(h);
        }
    };

    placeOnDistinct(stones, islandData.MountainCount(), "mountain");

    std::vector<GridPos> O = grasses;
    O.insert(O.end(), dirts.begin(), dirts.end());
    O.insert(O.end(), sands.begin(), sands.end());
    // The whole start area is taken out, so no deposit appears there.
    for (const GridPos& p : startArea) RemoveFirst(O, p);
    for (std::int32_t h : U)
        if (h >= 0 && h < C_count) RemoveFirst(O, C[static_cast<std::size_t>(h)]);
    placeOnDistinct(O, islandData.OilCount(), "deposit");
}
