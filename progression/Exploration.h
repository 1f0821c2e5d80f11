// Exploration: explored tiles, the fringe and the distances of the fog, explore points and their accrual from
// committed workers, timed explorations, and the save record.
#pragma once
#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "core/Event.h"
#include "core/GridPos.h"

struct ExploreEventArgs {
    GridPos Position;
    bool Explored = false;
};

class Exploration {
  public:
    // Raised when a tile becomes explored (Explored true) or unexplored (false), once the session is
    // initialised.
    static inline Event<const ExploreEventArgs&> ExploreEvent;
    // Raised when a timed exploration starts (Explored false) or completes at once (true).
    static inline Event<const ExploreEventArgs&> StartExploreEvent;

    // Tiles whose timed exploration is under way, with the seconds still to go.
    static inline std::map<GridPos, float> ExploringTiles;
    // For every unexplored in-bounds position reachable from the fringe over unexplored positions: the number
    // of edge steps to the nearest explored tile (fringe positions have 1).
    static inline std::map<GridPos, std::int32_t> UnexploredDistances;

    static constexpr double explorePointsPerSecondPerWorker = 0.000005;
    static constexpr double curveSharpness = 1.1;
    static constexpr double curveScale = 1.0014;

    // Accrues points for the seconds (up to the cap) and advances timed explorations.
    static void Update(float seconds);
    // Spends one point and explores the tile now; false (and nothing changes) without an available point or
    // while the tile is being explored. Explorability is the caller's test.
    static bool Explore(GridPos mapPosition);
    // Explores the tile after the level-0 delay, reserving a point until then (at once for no delay).
    static void StartExplore(GridPos position);
    // Marks the tile explored without spending points.
    static void ForceExplore(GridPos mapPosition);
    // Makes the tile unexplored again; the fringe and the distances are left as they are.
    static void Unexplore(GridPos mapPosition);

    static bool IsExplored(GridPos mapPosition);
    static bool IsExplorable(GridPos position);
    static bool IsFringeOuterTile(GridPos position, bool requireLand);
    static bool IsFringeInnerTile(GridPos position);

    // Adds (or with a negative addition, takes) points, never below 0. With cap, nothing is added once capped
    // and the result stops at the cap; without cap the points may pass it.
    static void AddExplorePoints(std::int32_t addition, bool cap);

    static void UpdateFringeTiles();
    static void UpdateFringeTiles(GridPos position);
    static void UpdateUnexploredTiles();
    static void UpdateUnexploredTiles(GridPos exploredTile);

    static std::set<GridPos> ExploredTiles() { return exploredTiles; }
    static std::set<GridPos> Fringe() { return fringeTiles; }
    static std::size_t ExploredCount() { return exploredTiles.size(); }

    static std::int32_t ExplorePointsCap() { return explorePointsCap; }
    static void SetExplorePointsCap(std::int32_t value) { explorePointsCap = value; }
    static double ExplorePointsActual() { return explorePointsActual; }
    static std::int32_t ExplorePoints();
    // Points minus those reserved by timed explorations under way.
    static std::int32_t ExplorePointsAvailable();
    static bool IsCapped() { return explorePointsActual >= explorePointsCap; }

    static std::int32_t WorkersCommitted() { return workersCommitted; }
    // Stores the workers and recomputes the accrual rate.
    static void SetWorkersCommitted(std::int32_t workers);
    static double ExplorePointsPerSecond() { return explorePointsPerSecond; }
    static double ExplorePointsPerHour() { return explorePointsPerSecond * 3600.0; }
    // The accrual rate for a number of workers.
    static double RateFor(std::int32_t workers);

    static void ClearAll();

    static void Save(std::ostream& stream);
    // The cap is read only from files later than 0.6.0, timed explorations only from 0.7.5 on.
    static void Load(std::istream& stream);
    static void Load(std::istream& stream, const std::array<std::int32_t, 3>& savedVersion);

  private:
    static void ProgressTime(float seconds);

    static inline std::int32_t explorePointsCap = 2;
    static inline double explorePointsActual = 0.0;
    static inline bool defaultExploreState = false;
    static inline std::set<GridPos> exploredTiles;
    static inline std::vector<GridPos> toRemove;
    static inline std::vector<GridPos> toModify;
    static inline std::set<GridPos> fringeTiles;
    static inline std::int32_t workersCommitted = 0;
    static inline double explorePointsPerSecond = 0.0;
};
