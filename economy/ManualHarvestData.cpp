/*
 * Loads the harvest rewards for terrain, natural features and buildings from one JSON object and
 * decides which of them applies to a tile. The three lists are read by the same routine into
 * separate maps keyed by type. They replace the shared table together, after all have been read,
 * so a faulty source leaves the previous table in place. Lookups load the default file when no
 * table is present, and the returned entries belong to the shared table.
 */
#include "economy/ManualHarvestData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "economy/Building.h"
#include "economy/NaturalFeaturesData.h"
#include "map/MapTile.h"
#include "progression/Exploration.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    bool loaded = false;
    std::map<std::string, HarvestData> tiles;
    std::map<std::string, HarvestData> features;
    std::map<std::string, HarvestData> buildings;
};
Table& TheTable() {
    static Table table;
    return table;
}

// A missing list counts as empty, so a source may leave out any of the three. Duplicates are
// checked within one list, which lets the same type name appear in two different ones.
std::map<std::string, HarvestData> ReadList(const nlohmann::json& root, const char* key, const std::string& source) {
    using TableReader::Fail;
    std::map<std::string, HarvestData> byType;
    if (!root.contains(key)) return byType;
    if (!root[key].is_array()) Fail(source, key, "must be a list");
    std::size_t position = 0;
    for (const auto& entry : root[key]) {
        const std::string label = fmt::format("{0} {1}", key, TableReader::Label(entry, position++));
        if (!entry.is_object()) Fail(source, label, "not an object");
        HarvestData d;
        try {
            d.type = entry.at("type").get<std::string>();
            // The sprite name falls back to the type just read: "forest" gives "harvest_forest".
            d.harvestSprite = entry.value("harvestSprite", "harvest_" + d.type);
            d.sounds = entry.at("sounds").get<std::vector<std::string>>();
        } catch (const nlohmann::json::exception& e) {
            Fail(source, label, fmt::format("missing or wrong field ({0})", e.what()));
        }
        // Tested before the entry is indexed, since the JSON library does not allow [] with an
        // absent key on a constant object.
        if (!entry.contains("reward")) Fail(source, label, "needs a reward");
        d.reward = TableReader::ReadStock(entry["reward"], source, label);
        if (d.sounds.empty()) Fail(source, label, "the sound list must not be empty");
        // emplace leaves an existing key untouched and reports false, which exposes the duplicate.
        if (!byType.emplace(d.type, d).second) Fail(source, label, "type listed twice");
    }
    return byType;
}
} // namespace

void ManualHarvestData::LoadFromText(const std::string& text, const std::string& sourceName) {
    const nlohmann::json root = TableReader::ParseObject(text, sourceName);
    Table table;
    table.tiles = ReadList(root, "tilesHarvestable", sourceName);
    table.features = ReadList(root, "featuresHarvestable", sourceName);
    table.buildings = ReadList(root, "buildingsHarvestable", sourceName);
    table.loaded = true;
    TheTable() = std::move(table);
}

void ManualHarvestData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void ManualHarvestData::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("harvest.json"));
}

const std::map<std::string, HarvestData>& ManualHarvestData::TilesByType() {
    Init();
    return TheTable().tiles;
}

const std::map<std::string, HarvestData>& ManualHarvestData::FeaturesByType() {
    Init();
    return TheTable().features;
}

const std::map<std::string, HarvestData>& ManualHarvestData::BuildingsByType() {
    Init();
    return TheTable().buildings;
}

// The choice does not fall through: a building without an entry gives nullptr even on harvestable
// terrain. Exploration is not checked here; GetData and ManualHarvest::CanHarvest do that
// themselves.
const HarvestData* ManualHarvestData::DecidingEntry(const MapTile& tile) {
    auto find = [](const std::map<std::string, HarvestData>& byType, const std::string& type) -> const HarvestData* {
        auto it = byType.find(type);
        return it == byType.end() ? nullptr : &it->second;
    };
    // A building hides the feature and the terrain, and a feature hides the terrain.
    if (tile.Building()) return find(BuildingsByType(), tile.Building()->Type());
    if (tile.NaturalFeature()) return find(FeaturesByType(), tile.NaturalFeature()->Type());
    return find(TilesByType(), tile.Type());
}

// Gives nullptr alike for no tile, an unexplored tile and a tile with nothing to harvest, so
// callers cannot tell these apart.
const HarvestData* ManualHarvestData::GetData(const MapTile* tile) {
    if (!tile || !Exploration::IsExplored(tile->Position())) return nullptr;
    return DecidingEntry(*tile);
}
