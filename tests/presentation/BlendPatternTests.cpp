// The blend pattern table and the corner rule.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map/BlendPatterns.h"

namespace {

// Each number from 1 to 255 is spelled as a pattern whose character d is '1' when bit d is set, so
// 5 becomes "10100000". Zero is left out because the table has no entry for a cell without blends.
TEST(BlendPatterns, TableHoldsExactlyTheNonEmptyPatternsThatObeyTheCornerRule) {
    std::set<std::string> expected;
    for (int bits = 1; bits < 256; ++bits) {
        std::string p(8, '0');
        for (int d = 0; d < 8; ++d)
            if (bits & (1 << d)) p[d] = '1';
        if (BlendPatterns::ObeysCornerRule(p)) expected.insert(p);
    }
    std::set<std::string> table(BlendPatterns::Table().begin(), BlendPatterns::Table().end());
    EXPECT_EQ(table.size(), 46u); // no duplicates
    EXPECT_EQ(table, expected);
}

TEST(BlendPatterns, EveryTableEntryIsRebuiltFromItsDirectionsWithAnyBlockedCornersAdded) {
    const auto& table = BlendPatterns::Table();
    for (int i = 0; i < BlendPatterns::Count; ++i) {
        const std::string pattern(table[i]);
        std::vector<int> directions;
        for (int d = 0; d < 8; ++d)
            if (pattern[d] == '1') directions.push_back(d);
        // Since IndexOf must give back i itself, this also fails on a repeated entry: one pattern
        // cannot have two indexes.
        EXPECT_EQ(BlendPatterns::Build(directions), pattern) << i;
        EXPECT_EQ(BlendPatterns::IndexOf(pattern), i);
        // Corners beside a set edge are dropped: adding them changes nothing.
        std::vector<int> withCorners = directions;
        // Corners have the even directions. Adding 7 steps one back round the ring without going
        // below zero: corner 0 lies between edges 7 and 1.
        for (int c = 0; c < 8; c += 2)
            if (pattern[(c + 7) % 8] == '1' || pattern[(c + 1) % 8] == '1') withCorners.push_back(c);
        EXPECT_EQ(BlendPatterns::Build(withCorners), pattern) << i;
    }
}

TEST(BlendPatterns, CornerRuleCases) {
    struct Case {
        std::vector<int> directions;
        std::string pattern;
    };
    const std::vector<Case> cases{
        {{1}, "01000000"},          {{1, 0}, "01000000"}, // the corner beside a set edge is dropped
        {{0, 1}, "01000000"},                             // whatever the order
        {{0}, "10000000"},          {{1, 3, 5, 7}, "01010101"},
        {{0, 2, 4, 6}, "10101010"}, {{0, 1, 2, 3, 4, 5, 6, 7}, "01010101"},
        {{2, 7}, "00100001"}, // corner 2 lies between edges 1 and 3: kept
        {{6, 7}, "00000001"},       {{}, "00000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(BlendPatterns::Build(c.directions), c.pattern);
    // "Not found" has to differ from index 0, which is the valid answer for the table's first
    // entry. "11000000" is refused because corner 0 is set beside edge 1.
    EXPECT_FALSE(BlendPatterns::IndexOf("00000000"));
    EXPECT_FALSE(BlendPatterns::IndexOf("11000000"));
}

TEST(BlendPatterns, NeighbourRingAlternatesCornersAndEdges) {
    for (int i = 0; i < 8; ++i) {
        const GridPos o = BlendPatterns::IterateSides[static_cast<std::size_t>(i)];
        // An edge offset has exactly one zero coordinate, a corner offset none, so the comparison
        // of the two tests is true for edges alone.
        const bool edge = (o.x == 0) != (o.y == 0);
        EXPECT_EQ(edge, i % 2 == 1) << i;
        if (i % 2 == 0) {
            // a corner is the sum of its two neighbouring edges
            const GridPos a = BlendPatterns::IterateSides[static_cast<std::size_t>((i + 7) % 8)];
            const GridPos b = BlendPatterns::IterateSides[static_cast<std::size_t>((i + 1) % 8)];
            EXPECT_EQ(a + b, o) << i;
        }
    }
}

} // namespace
