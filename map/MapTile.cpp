/*
 * Builds a tile around a shared terrain record and forwards its text getters to that record. A
 * tile whose record is null stays usable, as those getters then yield an empty string.
 */
#include "map/MapTile.h"

#include "map/MapTilesData.h"

namespace {
// The getters return references, so the fallback needs static storage; a local string would
// dangle.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
} // namespace

MapTile::MapTile(const std::string& type, GridPos position_, int elevation_)
    : MapTile(MapTilesData::GetMapTileData(type), position_, elevation_) {}

MapTile::MapTile(std::shared_ptr<const Data> data_, GridPos position_, int elevation_)
    : data(std::move(data_)), elevation(elevation_), position(position_) {}

const std::string& MapTile::Type() const { return data ? data->Type() : Empty(); }
const std::string& MapTile::Name() const { return data ? data->Name() : Empty(); }
const std::string& MapTile::Tile() const { return data ? data->Tile() : Empty(); }
const std::string& MapTile::TileSprite() const { return data ? data->TileSprite() : Empty(); }
const std::string& MapTile::Underground() const { return data ? data->BaseTile() : Empty(); }
const std::string& MapTile::UndergroundSprite() const { return data ? data->BaseTileSprite() : Empty(); }
