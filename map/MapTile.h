// One occupied cell of the map: terrain record, elevation, explored flag, natural feature and building.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GridPos.h"

class Building;        // economy/Building.h: the map only keeps a reference to it
struct NaturalFeature; // economy/NaturalFeaturesData.h

class MapTile {
public:
    // One terrain type as the designers defined it (data/terrain.json), shared by all tiles of the type.
    // Drawing tiles and images are names of art assets; the presenter resolves them.
    struct Data {
        std::string name;
        std::string type;
        std::string tile;
        std::string tileSprite;
        std::string baseTile;       // empty: the levels below the tile's own elevation draw `tile`
        std::string baseTileSprite; // empty: falls back to `tileSprite`
        std::vector<std::string> transitionTiles;
        int transitionLevel = 0;

        const std::string& Name() const { return name; }
        const std::string& Type() const { return type; }
        const std::string& Tile() const { return tile; }
        const std::string& TileSprite() const { return tileSprite; }
        const std::string& BaseTile() const { return baseTile.empty() ? tile : baseTile; }
        const std::string& BaseTileSprite() const { return baseTileSprite.empty() ? tileSprite : baseTileSprite; }
        const std::vector<std::string>& TransitionTiles() const { return transitionTiles; }
        int TransitionLevel() const { return transitionLevel; }
    };

    // Looks the record up by type name (MapTilesData); a type without a record leaves the tile without data.
    MapTile(const std::string& type, GridPos position, int elevation);
    MapTile(std::shared_ptr<const Data> data, GridPos position, int elevation);

    const std::shared_ptr<const Data>& GetData() const { return data; }
    const std::string& Type() const;
    const std::string& Name() const;
    const std::string& Tile() const;
    const std::string& TileSprite() const;
    const std::string& Underground() const;
    const std::string& UndergroundSprite() const;

    int Elevation() const { return elevation; }
    GridPos Position() const { return position; }

    ::Building* Building() const { return building; }
    void SetBuilding(::Building* value) { building = value; }

    const std::shared_ptr<const ::NaturalFeature>& NaturalFeature() const { return naturalFeature; }
    void SetNaturalFeature(std::shared_ptr<const ::NaturalFeature> value) { naturalFeature = std::move(value); }

    bool Explored() const { return explored; }
    void SetExplored(bool value) { explored = value; }

private:
    std::shared_ptr<const Data> data;
    int elevation = 0;
    GridPos position;
    ::Building* building = nullptr;
    std::shared_ptr<const ::NaturalFeature> naturalFeature;
    bool explored = false;
};
