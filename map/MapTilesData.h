// The designers' terrain records (data/terrain.json), looked up by type name or by drawing tile.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "map/MapTile.h"

class MapTilesData {
public:
    // All records in file order; read from data/terrain.json on first use.
    static const std::vector<std::shared_ptr<const MapTile::Data>>& AllTiles();
    // None for a key without a record or an empty tile name.
    static std::shared_ptr<const MapTile::Data> GetMapTileData(const std::string& type);
    static std::shared_ptr<const MapTile::Data> GetMapTileDataByTile(const std::string& tile);

    // Reads the table; a data error throws with the file, the entry and what is wrong.
    static void Load(const std::string& path);
    // Replaces the table (tests and tools).
    static void SetAll(std::vector<MapTile::Data> records);
    static void ClearAll();

private:
    static void Init();
};
