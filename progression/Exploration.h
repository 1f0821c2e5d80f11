// Exploration: explored tiles, the fringe and the distances of the fog, explore points and their accrual from
// committed workers, timed explorations, and the save record.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "core/GridPos.h"

struct ExploreEventArgs {
    GridPos Position;
    bool Explored = false;
};

// The distances of the fog, read and written like an ordered map from GridPos to int32. Positions of the map
// square (z = 0) live in a flat table, because the distance searches touch every cell of it several times at
// the start of a game; any other position falls back to an ordered map. Enumeration merges the two in GridPos
// order, exactly as an ordered map would enumerate them.
class ExploreDistances {
public:
    using key_type = GridPos;
    using mapped_type = std::int32_t;
    using value_type = std::pair<GridPos, std::int32_t>;
    using size_type = std::size_t;

    // The map square, -25 <= x, y <= 25, with slots ordered by x, then y (GridPos order).
    static constexpr int MinCoordinate = -25;
    static constexpr int Side = 51;
    static constexpr std::size_t Cells = static_cast<std::size_t>(Side) * Side;
    // The slot of a position of the square (z = 0); -1 for any other position.
    static constexpr int SquareIndex(GridPos p) {
        // Range check first: positions read from a save may lie anywhere in the int range.
        if (p.z != 0 || p.x < MinCoordinate || p.x >= MinCoordinate + Side || p.y < MinCoordinate ||
            p.y >= MinCoordinate + Side)
            return -1;
        return (p.x - MinCoordinate) * Side + (p.y - MinCoordinate);
    }
    static constexpr GridPos SquarePosition(std::size_t slot) {
        return GridPos{static_cast<int>(slot / Side) + MinCoordinate, static_cast<int>(slot % Side) + MinCoordinate, 0};
    }

    // Read-only enumeration in GridPos order; elements are (position, distance) pairs by value.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = ExploreDistances::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        struct pointer {
            value_type element;
            const value_type* operator->() const { return &element; }
        };

        const_iterator() = default;
        value_type operator*() const;
        pointer operator->() const { return pointer{**this}; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.slot == b.slot && a.other == b.other;
        }

    private:
        friend class ExploreDistances;
        const_iterator(const ExploreDistances* table, std::size_t slot,
                       std::map<GridPos, std::int32_t>::const_iterator other)
            : table(table), slot(slot), other(other) {}
        bool AtSquare() const;

        const ExploreDistances* table = nullptr;
        std::size_t slot = 0; // the next present slot, Cells at the end
        std::map<GridPos, std::int32_t>::const_iterator other{};
    };
    using iterator = const_iterator;

    bool empty() const { return size() == 0; }
    std::size_t size() const { return squareCount + others.size(); }
    std::size_t count(GridPos position) const { return Find(position) != nullptr ? 1 : 0; }
    bool contains(GridPos position) const { return Find(position) != nullptr; }
    // Throws std::out_of_range without an entry.
    std::int32_t& at(GridPos position);
    const std::int32_t& at(GridPos position) const;
    // The entry, created with distance 0 if there is none.
    std::int32_t& operator[](GridPos position) {
        const int slot = SquareIndex(position);
        if (slot < 0) return others[position];
        const auto s = static_cast<std::size_t>(slot);
        if (!present[s]) {
            present[s] = 1;
            distances[s] = 0;
            ++squareCount;
        }
        return distances[s];
    }
    std::size_t erase(GridPos position);
    void clear();
    const_iterator begin() const;
    const_iterator end() const;

    // The distance of a position; none without an entry.
    std::int32_t* Find(GridPos position) {
        const int slot = SquareIndex(position);
        if (slot < 0) return FindOther(position);
        const auto s = static_cast<std::size_t>(slot);
        return present[s] ? &distances[s] : nullptr;
    }
    const std::int32_t* Find(GridPos position) const { return const_cast<ExploreDistances*>(this)->Find(position); }

    friend bool operator==(const ExploreDistances& a, const ExploreDistances& b);

private:
    std::size_t NextPresent(std::size_t slot) const;
    std::int32_t* FindOther(GridPos position);

    std::array<std::int32_t, Cells> distances{};
    std::array<std::uint8_t, Cells> present{};
    std::size_t squareCount = 0;
    std::map<GridPos, std::int32_t> others;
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
    static inline ExploreDistances UnexploredDistances;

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
    // The same as ForceExplore of each position in turn. A connected group explored first, before session
    // start-up, on tiles of the square (the start block of a new world) takes one distance search instead of
    // one per position.
    static void ForceExploreAll(std::span<const GridPos> positions);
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
    static bool InExploredTiles(GridPos position);
    static bool Searchable(GridPos position);
    static bool ExplorableAtOnce(std::span<const GridPos> positions);
    // False when the position was explored already.
    static bool AddExploredTile(GridPos position);
    static bool RemoveExploredTile(GridPos position);

    static inline std::int32_t explorePointsCap = 2;
    static inline double explorePointsActual = 0.0;
    static inline bool defaultExploreState = false;
    // The explored positions in GridPos order (saved in that order), mirrored for the square in a flat table
    // that answers the membership tests of the distance searches.
    static inline std::set<GridPos> exploredTiles;
    static inline std::array<std::uint8_t, ExploreDistances::Cells> exploredSquare{};
    static inline std::vector<GridPos> toRemove;
    static inline std::vector<GridPos> toModify;
    static inline std::set<GridPos> fringeTiles;
    static inline std::int32_t workersCommitted = 0;
    static inline double explorePointsPerSecond = 0.0;
};
