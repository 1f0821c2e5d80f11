// Research: one entry of the tech tree as the designers define it (data/researches.json).
#pragma once
#include <string>
#include <vector>

#include "economy/Stock.h"

class Research {
public:
    std::string name;
    std::string type;
    std::string description;
    std::string icon; // art-asset name, drawn by the interface
    std::vector<Stock> cost;
    std::vector<std::string> prerequisites;

    const std::string& Name() const { return name; }
    const std::string& Type() const { return type; }
    const std::string& Description() const { return description; }
    const std::string& Icon() const { return icon; }
    const std::vector<Stock>& Cost() const { return cost; }
    const std::vector<std::string>& Prerequisites() const { return prerequisites; }

    // Every prerequisite is complete (true without prerequisites): it can be bought.
    bool Available() const;
    // No prerequisites, or at least one complete: the tech tree shows its icon.
    bool Discovered() const;
};
