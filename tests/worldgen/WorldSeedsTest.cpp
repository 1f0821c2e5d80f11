// The worlds of many seeds, with the exploration state their start block leaves, are exactly the recorded ones:
// any change to generation, to the map's tiles or to the start block's exploration shows here.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "map/Map.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"
#include "worldgen/WorldDump.h"

namespace {
std::uint64_t Fnv1a64(std::uint64_t h, const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// The explored tiles, the fringe and every distance of the fog, in position order.
std::string ExplorationText() {
    std::string out;
    for (const GridPos& p : Exploration::ExploredTiles()) out += fmt::format("explored {} {}\n", p.x, p.y);
    for (const GridPos& p : Exploration::Fringe()) out += fmt::format("fringe {} {}\n", p.x, p.y);
    for (const auto& [p, d] : Exploration::UnexploredDistances) out += fmt::format("distance {} {} {}\n", p.x, p.y, d);
    return out;
}

// Seeds 0 to 599 and a spread of large ones (high bits, the ends of the range, primes, powers of two).
std::vector<std::uint32_t> Seeds() {
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t s = 0; s < 600; ++s) seeds.push_back(s);
    std::uint32_t s = 4294967295u;
    for (int i = 0; i < 42; ++i) {
        seeds.push_back(s);
        s = s * 2654435761u + 40503u;
    }
    return seeds;
}
} // namespace

TEST(WorldSeedsTest, DumpsAndStartExplorationOfManySeedsAreFixed) {
    std::uint64_t dumps = 0xcbf29ce484222325ull, exploration = 0xcbf29ce484222325ull;
    for (std::uint32_t seed : Seeds()) {
        dumps = Fnv1a64(dumps, WorldDump::Generate(seed));
        exploration = Fnv1a64(exploration, ExplorationText());
    }
    Map::ClearAll();
    Exploration::ClearAll();
    World::ClearAll();
    EXPECT_EQ(dumps, 0x5001e0191fb4bc07ull);
    EXPECT_EQ(exploration, 0x25abdd5e645dc55cull);
}
