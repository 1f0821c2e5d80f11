#include "ui/TechTreeLayout.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

std::vector<TechTreeSlot> LayOutTechTree(const std::vector<TechTreeNode>& nodes) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < nodes.size(); ++i) index.emplace(nodes[i].type, i);

    // Depth by a memoised walk; a node met again while it is being walked closes a cycle and counts as 0.
    enum class Mark { None, Walking, Done };
    std::vector<Mark> marks(nodes.size(), Mark::None);
    std::vector<int> tiers(nodes.size(), 0);
    std::function<int(std::size_t)> depth = [&](std::size_t i) -> int {
        if (marks[i] == Mark::Done) return tiers[i];
        if (marks[i] == Mark::Walking) return -1;
        marks[i] = Mark::Walking;
        int tier = 0;
        for (const std::string& prerequisite : nodes[i].prerequisites)
            if (const auto found = index.find(prerequisite); found != index.end())
                tier = std::max(tier, depth(found->second) + 1);
        marks[i] = Mark::Done;
        return tiers[i] = tier;
    };
    int deepest = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) deepest = std::max(deepest, depth(i));

    std::vector<TechTreeSlot> slots(nodes.size());
    std::vector<double> column(nodes.size(), 0.0);
    for (int tier = 0; tier <= deepest; ++tier) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (tiers[i] == tier) members.push_back(i);
        // Mean column of the placed prerequisites, as a fraction of their tiers' widths.
        std::vector<double> key(nodes.size(), 0.0);
        for (std::size_t i : members) {
            double sum = 0.0;
            int count = 0;
            for (const std::string& prerequisite : nodes[i].prerequisites)
                if (const auto found = index.find(prerequisite); found != index.end() && tiers[found->second] < tier) {
                    sum += column[found->second];
                    ++count;
                }
            key[i] = count ? sum / count : -1.0;
        }
        std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) { return key[a] < key[b]; });
        const int width = static_cast<int>(members.size());
        for (int c = 0; c < width; ++c) {
            const std::size_t i = members[c];
            slots[i] = {nodes[i].type, tier, c, width};
            column[i] = (c + 0.5) / width;
        }
    }
    return slots;
}
