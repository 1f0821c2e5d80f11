// ExplorationDelayData: the seconds a timed exploration takes, by level (the "exploreDelays" of
// data/exploration.json).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ExplorationDelayData {
public:
    static const std::vector<std::int32_t>& ExploreDelays();
    // The level's delay in seconds; 0 (explore at once) for a level the table does not have.
    static float GetDelay(std::int32_t level);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "exploration.json");
    static void Init();
};
