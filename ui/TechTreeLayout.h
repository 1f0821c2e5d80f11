// Where the tech tree puts each research: tiers by depth (a research sits one tier below its deepest
// prerequisite), and within a tier in the order that keeps lines short (the mean column of the prerequisites,
// ties in table order).
#pragma once
#include <string>
#include <vector>

struct TechTreeNode {
    std::string type;
    std::vector<std::string> prerequisites;
};

struct TechTreeSlot {
    std::string type;
    int tier = 0;    // 0 for researches without prerequisites
    int column = 0;  // 0 .. columns of its tier - 1
    int columns = 1; // researches in its tier
};

// One slot per node, in the nodes' order. Unknown prerequisites are ignored; a cycle is cut where it closes.
std::vector<TechTreeSlot> LayOutTechTree(const std::vector<TechTreeNode>& nodes);
