// EfficiencyResearchesData: the researches that lower the components of resources for good, with their
// modifiers (the "efficiencyResearches" list of data/researches.json).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "economy/ResourceModifier.h"

struct EfficiencyResearch {
    std::string research;
    std::vector<std::string> resources;
    // Entry i applies to resources[i].
    std::vector<ResourceModifier> modifiers;
};

class EfficiencyResearchesData {
public:
    static const std::vector<EfficiencyResearch>& EfficiencyModifiers();
    static const EfficiencyResearch* GetData(const std::string& research);
    static bool IsEfficiencyResearch(const std::string& research) { return GetData(research) != nullptr; }
    // Applies a fresh copy of every modifier to its resource in the pool, then re-evaluates the network once.
    static void ApplyEfficiencyResearch(const std::string& research);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "researches.json");
    static void Init();
};
