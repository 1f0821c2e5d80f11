// ManualHarvestData: the designers' table of harvestable terrain, feature and building types
// (data/harvest.json).
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "economy/Stock.h"

class MapTile;

struct HarvestData {
    std::string type;
    Stock reward; // per harvest; for a building, per level
    std::string harvestSprite;
    std::vector<std::string> sounds; // one is played at random per harvest; never empty
};

class ManualHarvestData {
public:
    // Builds the three maps once (from data/harvest.json unless a table was given).
    static void Init();
    static const std::map<std::string, HarvestData>& TilesByType();
    static const std::map<std::string, HarvestData>& FeaturesByType();
    static const std::map<std::string, HarvestData>& BuildingsByType();
    // The entry a harvest of the tile would use (building before feature before terrain); none when the
    // deciding type is not harvestable or the tile cannot be harvested.
    static const HarvestData* GetData(const MapTile* tile);
    // The entry of the deciding type, explored or not.
    static const HarvestData* DecidingEntry(const MapTile& tile);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "harvest.json");
};
