// Explored tiles, the fringe and the distances of the fog (initial part: Update does nothing yet; points,
// timed explorations, rewards and the save record come with progression).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/Event.h"
#include "core/GridPos.h"

struct ExploreEventArgs {
    GridPos Position;
    bool Explored = false;
};

class Exploration {
public:
    static inline Event<const ExploreEventArgs&> ExploreEvent;
    static inline Event<const ExploreEventArgs&> StartExploreEvent;

    // Tiles whose timed exploration is under way, with the seconds still to go.
    static inline std::map<GridPos, float> ExploringTiles;
    // For every unexplored in-bounds position reachable from the fringe over unexplored positions: the number of
    // edge steps to the nearest explored tile (fringe positions have 1).
    static inline std::map<GridPos, std::int32_t> UnexploredDistances;

    // Advances exploration by a frame's seconds (accrual and timed explorations are not built yet).
    static void Update(float seconds);

    // Marks the tile explored without spending points.
    static void ForceExplore(GridPos mapPosition);

    static bool IsExplored(GridPos mapPosition);
    static bool IsExplorable(GridPos position);
    static bool IsFringeOuterTile(GridPos position, bool requireLand);
    static bool IsFringeInnerTile(GridPos position);

    static void UpdateFringeTiles();
    static void UpdateFringeTiles(GridPos position);
    static void UpdateUnexploredTiles();
    static void UpdateUnexploredTiles(GridPos exploredTile);

    static std::set<GridPos> ExploredTiles() { return exploredTiles; }
    static std::set<GridPos> Fringe() { return fringeTiles; }

    static std::int32_t ExplorePointsCap() { return explorePointsCap; }
    static double ExplorePointsActual() { return explorePointsActual; }

    // Whether a research is complete. Researches answer it once they exist; until then nothing is complete,
    // as in a new game.
    static inline std::function<bool(const std::string&)> ResearchComplete;

    static void ClearAll();

private:
    static bool IsResearchComplete(const std::string& type) { return ResearchComplete && ResearchComplete(type); }

    static inline std::int32_t explorePointsCap = 2;
    static inline double explorePointsActual = 0.0;
    static inline bool defaultExploreState = false;
    static inline std::set<GridPos> exploredTiles;
    static inline std::set<GridPos> fringeTiles;
};
