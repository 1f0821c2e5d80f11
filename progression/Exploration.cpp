/*
 * Tracks which map positions are explored and how many steps each reachable unexplored one lies
 * from explored ground, and turns committed workers into points that exploring spends. Explore, a
 * StartExplore without delay and an expired timer all end in ForceExplore, which records the
 * position, extends the fringe, lowers the distances, marks the map and then raises the event. The
 * state is static and shared by all callers. Fringe and distances are derived from the explored
 * set, so the save record omits them and Load rebuilds them.
 */
#include "progression/Exploration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "map/Map.h"
#include "map/MapUtility.h"
#include "persistence/Game.h"
#include "persistence/Serializer.h"
#include "persistence/VectorSerializer.h"
#include "progression/ExplorationDelayData.h"
#include "progression/Researches.h"

using Corvex::Serialization::Serializer;
using Corvex::Serialization::Vectors::VectorSerializer;

// The flat tables must cover exactly the map's bounds, since Searchable skips the bounds test for
// any position with a slot. Here -25 + 51 - 1 gives 25 as the highest coordinate.
static_assert(ExploreDistances::MinCoordinate == Map::MinCoordinate &&
              ExploreDistances::MinCoordinate + ExploreDistances::Side - 1 == Map::MaxCoordinate);

std::int32_t* ExploreDistances::FindOther(GridPos position) {
    auto it = others.find(position);
    return it == others.end() ? nullptr : &it->second;
}

std::int32_t& ExploreDistances::at(GridPos position) {
    if (std::int32_t* distance = Find(position)) return *distance;
    throw std::out_of_range("ExploreDistances::at: the position has no distance");
}

const std::int32_t& ExploreDistances::at(GridPos position) const {
    return const_cast<ExploreDistances*>(this)->at(position);
}

std::size_t ExploreDistances::erase(GridPos position) {
    const int slot = SquareIndex(position);
    if (slot < 0) return others.erase(position);
    const auto s = static_cast<std::size_t>(slot);
    if (!present[s]) return 0;
    // Only the flag is reset. The old distance stays in its cell, unseen until operator[] creates
    // the entry again and sets it to 0.
    present[s] = 0;
    --squareCount;
    return 1;
}

void ExploreDistances::clear() {
    if (squareCount != 0) present.fill(0);
    squareCount = 0;
    others.clear();
}

std::size_t ExploreDistances::NextPresent(std::size_t slot) const {
    while (slot < Cells && !present[slot]) ++slot;
    return slot;
}

ExploreDistances::const_iterator ExploreDistances::begin() const {
    // With no entry in the square the slot starts at Cells, which saves a scan of the whole table.
    return const_iterator(this, squareCount == 0 ? Cells : NextPresent(0), others.begin());
}

ExploreDistances::const_iterator ExploreDistances::end() const { return const_iterator(this, Cells, others.end()); }

bool ExploreDistances::const_iterator::AtSquare() const {
    // Decides which side of the merge supplies the current element: the square's slot when the map
    // is used up or its next position sorts later. With (-30, 0, 0) in the map and slot 0 present,
    // the map goes first, because -30 sorts before -25.
    return slot < Cells && (other == table->others.end() || SquarePosition(slot) < other->first);
}

ExploreDistances::value_type ExploreDistances::const_iterator::operator*() const {
    if (AtSquare()) return value_type{SquarePosition(slot), table->distances[slot]};
    return *other;
}

ExploreDistances::const_iterator& ExploreDistances::const_iterator::operator++() {
    // Only the side that supplied the current element moves on; the other still holds its next
    // candidate.
    if (AtSquare())
        slot = table->NextPresent(slot + 1);
    else
        ++other;
    return *this;
}

bool operator==(const ExploreDistances& a, const ExploreDistances& b) {
    if (a.squareCount != b.squareCount || a.others != b.others) return false;
    for (std::size_t slot = 0; slot < ExploreDistances::Cells; ++slot) {
        if (a.present[slot] != b.present[slot]) return false;
        // Distances count only where the flag is set, because cells of erased entries keep old
        // values.
        if (a.present[slot] && a.distances[slot] != b.distances[slot]) return false;
    }
    return true;
}

namespace {
// Positions marked during one distance search: the square in a flat table, anything else in a set.
class PositionMarks {
public:
    // True when the position was not marked yet.
    bool Insert(GridPos position) {
        const int slot = ExploreDistances::SquareIndex(position);
        if (slot < 0) return others.insert(position).second;
        std::uint8_t& mark = square[static_cast<std::size_t>(slot)];
        if (mark) return false;
        mark = 1;
        return true;
    }

private:
    std::array<std::uint8_t, ExploreDistances::Cells> square{};
    std::set<GridPos> others;
};

// Compares part by part, and the first difference decides: 0.7.5 passes a test for 0.6.1 because 7
// > 6, while 0.6.0 fails it on the last part.
bool VersionAtLeast(const std::array<std::int32_t, 3>& v, std::int32_t major, std::int32_t minor, std::int32_t patch) {
    if (v[0] != major) return v[0] > major;
    if (v[1] != minor) return v[1] > minor;
    return v[2] >= patch;
}
} // namespace

double Exploration::RateFor(std::int32_t workers) {
    const double w = workers;
    // Zero workers give 0 + 1 - 1 = 0. The exponent is slightly negative (-0.0014), so the power
    // sinks below 1 as workers are added and the gain per extra worker shrinks. For 11 workers the
    // base is 11 and the rate about 0.000055 + 0.00335 = 0.0034 points per second, or roughly 12
    // per hour.
    return explorePointsPerSecondPerWorker * w + 1.0 - std::pow(w / curveSharpness + 1.0, 1.0 - curveScale);
}

void Exploration::SetWorkersCommitted(std::int32_t workers) {
    workersCommitted = workers;
    explorePointsPerSecond = RateFor(workers);
}

std::int32_t Exploration::ExplorePoints() {
    // Saturates like a float-to-int conversion would rather than overflowing.
    const double points = std::floor(explorePointsActual);
    if (points >= 2147483647.0) return INT32_MAX;
    if (points <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(points);
}

std::int32_t Exploration::ExplorePointsAvailable() {
    // Each running timer holds back one whole point: 3.7 points with two timers leave 3 - 2 = 1.
    return ExplorePoints() - static_cast<std::int32_t>(ExploringTiles.size());
}

void Exploration::Update(float seconds) {
    // The cap test also protects points above the cap, which AddExplorePoints can grant. Without
    // it, 5 points under a cap of 2 would be cut to 2 by the branch below.
    if (workersCommitted != 0 && !IsCapped()) {
        const double gain = explorePointsPerSecond * seconds;
        if (gain > explorePointsCap - explorePointsActual)
            explorePointsActual = explorePointsCap;
        else
            explorePointsActual += gain;
    }
    // Timers run on even with no workers or at the cap.
    ProgressTime(seconds);
}

void Exploration::ProgressTime(float seconds) {
    for (const auto& [position, remaining] : ExploringTiles) {
        if (remaining - seconds <= 0.0f) {
            // The point reserved since StartExplore is paid here, when the timer runs out.
            explorePointsActual -= 1.0;
            ForceExplore(position);
            toRemove.push_back(position);
        } else {
            toModify.push_back(position);
        }
    }
    // The dictionary is changed only after the walk (a handler may start another exploration meanwhile).
    for (const GridPos& position : toRemove) ExploringTiles.erase(position);
    for (const GridPos& position : toModify) {
        // Looked up again because an event handler may have changed the dictionary since the
        // position was noted.
        auto it = ExploringTiles.find(position);
        if (it != ExploringTiles.end()) it->second -= seconds;
    }
    toRemove.clear();
    toModify.clear();
}

bool Exploration::Explore(GridPos mapPosition) {
    if (ExplorePointsAvailable() <= 0 || ExploringTiles.count(mapPosition) != 0) return false;
    // Paid before ForceExplore, so handlers of its event already see the reduced points.
    explorePointsActual -= 1.0;
    ForceExplore(mapPosition);
    return true;
}

// Available points are not tested here, so a caller that must not overdraw has to check
// ExplorePointsAvailable first. A position whose timer is already running is ignored.
void Exploration::StartExplore(GridPos position) {
    if (ExploringTiles.count(position) != 0) return;
    const float delay = ExplorationDelayData::GetDelay(0);
    if (delay <= 0.0f) {
        StartExploreEvent.Raise(ExploreEventArgs{position, true});
        explorePointsActual -= 1.0;
        ForceExplore(position);
        return;
    }
    // Entered before the event is raised, so handlers already see the point as reserved.
    ExploringTiles.emplace(position, delay);
    StartExploreEvent.Raise(ExploreEventArgs{position, false});
}

bool Exploration::InExploredTiles(GridPos position) {
    const int slot = ExploreDistances::SquareIndex(position);
    if (slot >= 0) return exploredSquare[static_cast<std::size_t>(slot)] != 0;
    return exploredTiles.count(position) != 0;
}

bool Exploration::AddExploredTile(GridPos position) {
    // The set decides whether the position is new. Changes of single positions go through this
    // method and RemoveExploredTile, which keep the flat mirror in step with the set.
    if (!exploredTiles.insert(position).second) return false;
    const int slot = ExploreDistances::SquareIndex(position);
    if (slot >= 0) exploredSquare[static_cast<std::size_t>(slot)] = 1;
    return true;
}

bool Exploration::RemoveExploredTile(GridPos position) {
    if (exploredTiles.erase(position) == 0) return false;
    const int slot = ExploreDistances::SquareIndex(position);
    if (slot >= 0) exploredSquare[static_cast<std::size_t>(slot)] = 0;
    return true;
}

void Exploration::Unexplore(GridPos mapPosition) {
    if (!RemoveExploredTile(mapPosition)) return;
    Map::SetExplore(mapPosition, false);
    if (Map::SceneInitialized() && ExploreEvent.HasHandlers()) ExploreEvent.Raise(ExploreEventArgs{mapPosition, false});
}

void Exploration::AddExplorePoints(std::int32_t addition, bool cap) {
    if (addition == 0 || (cap && IsCapped())) return;
    // With a cap of 2, adding 3 to 1.5 points ends at 2 when cap is set and at 4.5 when it is not.
    explorePointsActual += addition;
    if (explorePointsActual < 0.0)
        explorePointsActual = 0.0;
    else if (cap && explorePointsActual >= explorePointsCap)
        explorePointsActual = explorePointsCap;
}

void Exploration::ForceExplore(GridPos mapPosition) {
    // The update for a single position only lowers distances that exist, so an empty table needs a
    // full search first. For the very first position the fringe is still empty and the search
    // finds nothing; the second one then starts from the first one's fringe.
    if (UnexploredDistances.empty()) UpdateUnexploredTiles();
    // The position must be in the explored set before the fringe update, which returns at once for
    // an unexplored position. A repeated call ends here without an event.
    if (!AddExploredTile(mapPosition)) return;
    fringeTiles.erase(mapPosition);
    UpdateFringeTiles(mapPosition);
    Map::SetExplore(mapPosition, true);
    if (Map::SceneInitialized() && ExploreEvent.HasHandlers()) ExploreEvent.Raise(ExploreEventArgs{mapPosition, true});
}

// One after another, the first position's fringe seeds a full search at the second, and every later one only
// lowers distances: the result is the distances from the whole group, which one search from its fringe gives
// directly (UpdateFringeTiles would give the same). That holds when nothing was explored or searched before, nobody
// watches the steps in between (no events or drawing before start-up), every position has a tile of the square (so
// IsExplored sees it) and the group is connected (so it reaches whatever the first position's fringe reaches).
bool Exploration::ExplorableAtOnce(std::span<const GridPos> positions) {
    if (positions.size() < 2 || defaultExploreState || !exploredTiles.empty() || !fringeTiles.empty() ||
        !UnexploredDistances.empty() || Map::SceneInitialized())
        return false;
    for (const GridPos& p : positions)
        if (ExploreDistances::SquareIndex(p) < 0 || Map::GetMapTile(p) == nullptr) return false;
    std::vector<std::uint8_t> reached(positions.size(), 0);
    std::vector<std::size_t> stack{0};
    reached[0] = 1;
    while (!stack.empty()) {
        const GridPos p = positions[stack.back()];
        stack.pop_back();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // All positions have z = 0 by now, so x and y are enough. A sum of 0 is a duplicate
            // and counts as connected; a diagonal neighbour gives 2 and does not.
            const GridPos d = positions[i] - p;
            if (reached[i] || std::abs(d.x) + std::abs(d.y) > 1) continue;
            reached[i] = 1;
            stack.push_back(i);
        }
    }
    return std::find(reached.begin(), reached.end(), 0) == reached.end();
}

void Exploration::ForceExploreAll(std::span<const GridPos> positions) {
    if (!ExplorableAtOnce(positions)) {
        for (const GridPos& p : positions) ForceExplore(p);
        return;
    }
    // No event is raised, because ExplorableAtOnce accepts the group only before the scene is
    // initialised.
    for (const GridPos& p : positions)
        if (AddExploredTile(p)) Map::SetExplore(p, true);
    // Everything is in the square and every other position of it is unexplored, so the search is a plain
    // breadth-first one over the square's table, the explored positions its walls. Every unexplored position is
    // reached: each part of the square the group cuts off touches the group.
    constexpr int Side = ExploreDistances::Side;
    std::array<std::int32_t, ExploreDistances::Cells> distance;
    // -1 means not reached yet, 0 explored, and a positive value the steps to the nearest explored
    // position.
    distance.fill(-1);
    std::vector<std::size_t> queue;
    queue.reserve(ExploreDistances::Cells);
    // The whole group is marked before any neighbour is looked at; otherwise an explored neighbour
    // would be taken for fringe.
    for (const GridPos& p : exploredTiles) distance[static_cast<std::size_t>(ExploreDistances::SquareIndex(p))] = 0;
    for (const GridPos& p : exploredTiles)
        for (const GridPos& next : MapUtility::GetPositionsAdjacent(p)) {
            const int slot = ExploreDistances::SquareIndex(next);
            if (slot < 0 || distance[static_cast<std::size_t>(slot)] >= 0) continue;
            distance[static_cast<std::size_t>(slot)] = 1;
            fringeTiles.insert(next);
            queue.push_back(static_cast<std::size_t>(slot));
        }
    // Slots run x-major (x * Side + y).
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::size_t slot = queue[head];
        const std::int32_t d = distance[slot] + 1;
        // Slot 1300 is 25 * 51 + 25, so x and y are both 25, the position (0, 0). Its neighbours
        // are slots 1301, 1351, 1299 and 1249.
        const int x = static_cast<int>(slot) / Side, y = static_cast<int>(slot) % Side;
        const auto visit = [&](std::size_t next) {
            if (distance[next] >= 0) return;
            distance[next] = d;
            queue.push_back(next);
        };
        // The edge tests keep a step from wrapping into the next column: slot 50 is the last y of
        // the first column, and slot 51 already belongs to the second.
        if (y + 1 < Side) visit(slot + 1);
        if (x + 1 < Side) visit(slot + Side);
        if (y > 0) visit(slot - 1);
        if (x > 0) visit(slot - Side);
    }
    for (std::size_t slot = 0; slot < ExploreDistances::Cells; ++slot)
        if (distance[slot] > 0) UnexploredDistances[ExploreDistances::SquarePosition(slot)] = distance[slot];
}

bool Exploration::IsExplored(GridPos mapPosition) {
    if (Map::GetMapTile(mapPosition) != nullptr) return InExploredTiles(mapPosition);
    // A position without a map tile takes the default state, even if it is in the explored set.
    return defaultExploreState;
}

bool Exploration::IsExplorable(GridPos position) {
    if (fringeTiles.count(position) == 0) return false;
    if (!Researches::IsComplete("scouting")) return false;
    // Until sailing is complete, an explored neighbour that is not ocean is required. The type of
    // the position itself plays no part.
    return IsFringeOuterTile(position, !Researches::IsComplete("sailing"));
}

bool Exploration::IsFringeOuterTile(GridPos position, bool requireLand) {
    if (IsExplored(position)) return false;
    for (MapTile* tile : MapUtility::GetMapTilesAdjacent(position)) {
        if (tile == nullptr || !IsExplored(tile->Position())) continue;
        if (!requireLand || tile->Type() != "ocean") return true;
    }
    return false;
}

bool Exploration::IsFringeInnerTile(GridPos position) {
    if (!IsExplored(position)) return false;
    for (MapTile* tile : MapUtility::GetMapTilesAdjacent(position))
        if (tile != nullptr && !IsExplored(tile->Position())) return true;
    return false;
}

void Exploration::UpdateFringeTiles() {
    // With the distances emptied first, the update for each position below finds nothing to lower
    // and only collects the fringe. The single full search at the end then fills in the distances.
    UnexploredDistances.clear();
    fringeTiles.clear();
    for (const GridPos& position : exploredTiles) UpdateFringeTiles(position);
    UpdateUnexploredTiles();
}

void Exploration::UpdateFringeTiles(GridPos position) {
    if (!InExploredTiles(position)) return;
    for (const GridPos& next : MapUtility::GetPositionsAdjacent(position))
        if (!InExploredTiles(next) && Map::WithinBounds(next)) fringeTiles.insert(next);
    UpdateUnexploredTiles(position);
}

// Unexplored (IsExplored, with its one call into the map) and within the map's bounds, which every position
// of the square is.
bool Exploration::Searchable(GridPos position) {
    const int slot = ExploreDistances::SquareIndex(position);
    bool explored = defaultExploreState;
    if (Map::GetMapTile(position) != nullptr)
        explored = slot >= 0 ? exploredSquare[static_cast<std::size_t>(slot)] != 0 : exploredTiles.count(position) != 0;
    return !explored && (slot >= 0 || Map::WithinBounds(position));
}

// Both searches keep their queue in a vector read from the front: entries are never taken out, so a position
// copied from it stays valid while the search appends.
void Exploration::UpdateUnexploredTiles() {
    // Kept between searches: world generation runs several in a row.
    static std::vector<GridPos> queue;
    queue.clear();
    queue.reserve(ExploreDistances::Cells);
    PositionMarks visited;
    for (const GridPos& position : fringeTiles) {
        visited.Insert(position);
        UnexploredDistances[position] = 1;
        queue.push_back(position);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const GridPos p = queue[head];
        // Read when the position is taken from the queue, so it includes any lowering since it was
        // queued.
        const std::int32_t d = UnexploredDistances[p];
        for (const GridPos& q : MapUtility::GetPositionsAdjacent(p)) {
            if (!Searchable(q)) continue;
            std::int32_t* distance = UnexploredDistances.Find(q);
            if (distance == nullptr) {
                UnexploredDistances[q] = d + 1;
                if (visited.Insert(q)) queue.push_back(q);
            } else if (d + 1 < *distance) {
                *distance = d + 1;
                // A shorter way to a known position must be passed on to its neighbours, so it is
                // queued again even if visited before. A stored 5 next to a distance of 2 becomes
                // 3 and spreads from there.
                visited.Insert(q);
                queue.push_back(q);
            }
        }
    }
}

void Exploration::UpdateUnexploredTiles(GridPos exploredTile) {
    if (!IsExplored(exploredTile)) return;
    UnexploredDistances.erase(exploredTile);
    static std::vector<GridPos> queue;
    queue.clear();
    PositionMarks visited;
    for (const GridPos& q : MapUtility::GetPositionsAdjacent(exploredTile)) {
        if (!Searchable(q)) continue;
        std::int32_t* distance = UnexploredDistances.Find(q);
        // A neighbour without an entry was not reached by a full search, and this update creates
        // none.
        if (distance == nullptr) continue;
        *distance = 1;
        visited.Insert(q);
        queue.push_back(q);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const GridPos p = queue[head];
        const std::int32_t d = UnexploredDistances[p];
        for (const GridPos& q : MapUtility::GetPositionsAdjacent(p)) {
            if (!Searchable(q)) continue;
            std::int32_t* distance = UnexploredDistances.Find(q);
            // The search spreads only where the new tile is nearer than what was known: beside a
            // distance of 2, a 6 becomes 3, while a 3 stays and stops the spread there.
            if (distance == nullptr || *distance <= d + 1) continue;
            *distance = d + 1;
            // Queueing once is enough, since all starts have distance 1 and positions are taken in
            // order of distance, so the first lowering is already the smallest.
            if (visited.Insert(q)) queue.push_back(q);
        }
    }
}

void Exploration::ClearAll() {
    exploredTiles.clear();
    exploredSquare.fill(0);
    ExploringTiles.clear();
    fringeTiles.clear();
    UnexploredDistances.clear();
    toRemove.clear();
    toModify.clear();
    workersCommitted = 0;
    explorePointsPerSecond = 0.0;
    explorePointsActual = 0.0;
    explorePointsCap = 2;
    // Handlers are dropped too, so whoever listens to this event has to subscribe again
    // afterwards.
    ExploreEvent.Clear();
}

void Exploration::Save(std::ostream& stream) {
    auto lock = Serializer::Lock();
    // The order of the fields is the file format and must match the reads in Load.
    Serializer::SerializeCollection(stream, exploredTiles, VectorSerializer::Write{});
    Serializer::Serialize(stream, workersCommitted);
    Serializer::Serialize(stream, explorePointsActual);
    Serializer::Serialize(stream, explorePointsCap);
    Serializer::SerializeDictionary(stream, ExploringTiles, VectorSerializer::Write{}, Serializer::Write{});
}

void Exploration::Load(std::istream& stream) {
    Load(stream, {Game::SavedVersion[0], Game::SavedVersion[1], Game::SavedVersion[2]});
}

void Exploration::Load(std::istream& stream, const std::array<std::int32_t, 3>& savedVersion) {
    auto lock = Serializer::Lock();
    // Everything is read before anything changes, so a damaged record leaves the state as it was.
    auto tiles = Serializer::DeserializeToHashSet<std::set<GridPos>>(stream, &VectorSerializer::DeserializeToV3Int);
    const std::int32_t workers = Serializer::DeserializeToInt(stream);
    const double actual = Serializer::DeserializeToDouble(stream);
    // A field that the saved version lacks must not be read, or the reads after it would start at
    // the wrong place. Without a saved cap the current one is kept.
    const bool hasCap = VersionAtLeast(savedVersion, 0, 6, 1); // later than 0.6.0
    const std::int32_t cap = hasCap ? Serializer::DeserializeToInt(stream) : explorePointsCap;
    std::optional<std::map<GridPos, float>> exploring;
    const bool hasExploring = VersionAtLeast(savedVersion, 0, 7, 5);
    if (hasExploring)
        exploring = Serializer::DeserializeToDict(stream, &VectorSerializer::DeserializeToV3Int,
                                                  &Serializer::DeserializeToFloat);

    // The map marks of the old tiles are taken back while the old set is still there to list them.
    for (const GridPos& position : exploredTiles) Map::SetExplore(position, false);
    exploredTiles = tiles ? std::move(*tiles) : std::set<GridPos>{};
    exploredSquare.fill(0);
    for (const GridPos& position : exploredTiles) {
        const int slot = ExploreDistances::SquareIndex(position);
        if (slot >= 0) exploredSquare[static_cast<std::size_t>(slot)] = 1;
    }
    UpdateFringeTiles();
    for (const GridPos& position : exploredTiles) Map::SetExplore(position, true);
    // The rate is not saved, so it is recomputed from the workers here.
    SetWorkersCommitted(workers);
    explorePointsActual = actual;
    explorePointsCap = cap;
    if (hasExploring) ExploringTiles = exploring ? std::move(*exploring) : std::map<GridPos, float>{};
}
