/*
 * Keeps the terrain records in one process-wide table: a list in input order and two look-up maps
 * sharing the same record objects. Look-ups read the designer file on first use. Loading from a
 * file and replacing the records directly both end in one step that checks and indexes them in a
 * fresh table, then moves it into place, so a failure leaves the previous table intact.
 */
#include "map/MapTilesData.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "core/DataTable.h"
#include "core/DesignerData.h"

namespace {
struct Table {
    // Separate from the list being empty: a table filled with no records still counts as loaded
    // and is not read from disk again.
    bool loaded = false;
    std::vector<std::shared_ptr<const MapTile::Data>> all;
    std::unordered_map<std::string, std::shared_ptr<const MapTile::Data>> byType;
    std::unordered_map<std::string, std::shared_ptr<const MapTile::Data>> byTile;
};

Table& table() {
    static Table t;
    return t;
}

void Fill(std::vector<MapTile::Data> records, const std::string& file) {
    Table next;
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto record = std::make_shared<const MapTile::Data>(std::move(records[i]));
        if (record->type.empty()) throw std::runtime_error(fmt::format("{}: terrain {}: the type is empty", file, i));
        if (!next.byType.emplace(record->type, record).second)
            throw std::runtime_error(
                fmt::format("{}: terrain {} (\"{}\"): the type is defined twice", file, i, record->type));
        // The first record drawn with a tile owns it, as the look-ups are built in list order.
        if (!record->tile.empty()) next.byTile.emplace(record->tile, record);
        // Moved last, since the maps take copies of the pointer and the checks above still read
        // the record.
        next.all.push_back(std::move(record));
    }
    next.loaded = true;
    table() = std::move(next);
}
} // namespace

void MapTilesData::Init() {
    if (!table().loaded) Load(DesignerData::File("terrain.json").string());
}

void MapTilesData::Load(const std::string& path) {
    const std::string file = std::filesystem::path(path).filename().string();
    std::vector<MapTile::Data> records;
    // Zero-based and advanced only after an entry succeeds, so the error message names the entry
    // that failed.
    std::size_t i = 0;
    for (const auto& entry : DataTable::ReadListFile(path, "terrain")) {
        try {
            MapTile::Data d;
            d.type = entry.at("type").get<std::string>();
            d.name = entry.at("name").get<std::string>();
            d.transitionLevel = entry.at("transitionLevel").get<int>();
            // The keys read with a default may be missing, but one of the wrong type still throws,
            // as does a missing type, name or transitionLevel.
            d.tile = entry.value("tile", std::string());
            d.tileSprite = entry.value("tileSprite", std::string());
            d.baseTile = entry.value("baseTile", std::string());
            d.baseTileSprite = entry.value("baseTileSprite", std::string());
            d.transitionTiles = entry.value("transitionTiles", std::vector<std::string>());
            if (!d.transitionTiles.empty() && d.transitionTiles.size() != 46)
                throw std::runtime_error(
                    fmt::format("\"transitionTiles\" has {} entries, expected 46", d.transitionTiles.size()));
            records.push_back(std::move(d));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("{}: terrain {}: {}", file, i, e.what()));
        }
        ++i;
    }
    Fill(std::move(records), file);
}

const std::vector<std::shared_ptr<const MapTile::Data>>& MapTilesData::AllTiles() {
    Init();
    return table().all;
}

std::shared_ptr<const MapTile::Data> MapTilesData::GetMapTileData(const std::string& type) {
    Init();
    auto it = table().byType.find(type);
    return it == table().byType.end() ? nullptr : it->second;
}

std::shared_ptr<const MapTile::Data> MapTilesData::GetMapTileDataByTile(const std::string& tile) {
    Init();
    if (tile.empty()) return nullptr;
    auto it = table().byTile.find(tile);
    return it == table().byTile.end() ? nullptr : it->second;
}

void MapTilesData::SetAll(std::vector<MapTile::Data> records) { Fill(std::move(records), "terrain"); }

// Tiles holding a record keep it alive through their shared pointer; the next look-up reads the
// designer file again.
void MapTilesData::ClearAll() { table() = Table{}; }
