#include <gtest/gtest.h>

#include "ui/TechTreeLayout.h"

namespace {
const TechTreeSlot& SlotOf(const std::vector<TechTreeSlot>& slots, const std::string& type) {
    for (const TechTreeSlot& slot : slots)
        if (slot.type == type) return slot;
    throw std::runtime_error("no slot for " + type);
}
} // namespace

TEST(TechTreeLayout, TiersFollowTheDeepestPrerequisite) {
    const std::vector<TechTreeNode> nodes = {
        {"scouting", {}},
        {"carpentry", {}},
        {"quarrying", {"carpentry"}},
        {"sailing", {"scouting", "carpentry"}},
        {"masonry", {"quarrying"}},
        {"chemistry", {"masonry", "sailing"}},
        {"ghost", {"unknown"}},
    };
    const auto slots = LayOutTechTree(nodes);
    ASSERT_EQ(slots.size(), nodes.size());
    EXPECT_EQ(SlotOf(slots, "scouting").tier, 0);
    EXPECT_EQ(SlotOf(slots, "sailing").tier, 1);
    EXPECT_EQ(SlotOf(slots, "masonry").tier, 2);
    EXPECT_EQ(SlotOf(slots, "chemistry").tier, 3); // below masonry, not below sailing
    EXPECT_EQ(SlotOf(slots, "ghost").tier, 0);     // an unknown prerequisite is ignored
    // Tier 0 holds three researches, columns 0..2 without gaps.
    EXPECT_EQ(SlotOf(slots, "carpentry").columns, 3);
}

TEST(TechTreeLayout, ColumnsKeepLinesShort) {
    // "right" hangs under b (placed right of a); its tier is ordered by the prerequisites' columns, so it goes
    // right of "left" although it comes first in the table.
    const std::vector<TechTreeNode> nodes = {{"a", {}}, {"b", {}}, {"right", {"b"}}, {"left", {"a"}}};
    const auto slots = LayOutTechTree(nodes);
    EXPECT_LT(SlotOf(slots, "left").column, SlotOf(slots, "right").column);
}

TEST(TechTreeLayout, CycleDoesNotHang) {
    const auto slots = LayOutTechTree({{"x", {"y"}}, {"y", {"x"}}});
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[0].tier, slots[1].tier);
}
