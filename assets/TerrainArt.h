// The drawn terrain tiles: base tiles of the five terrains, their 46 blend tiles and the two fog tiles.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "assets/ArtImage.h"

class TerrainArt {
public:
    // The terrains that have drawn art: "ocean", "sand", "grass", "dirt", "stone".
    static const std::vector<std::string>& Terrains();
    static bool Knows(std::string_view terrain);

    // The full cell of a terrain. An unknown terrain is drawn in a neutral grey.
    static ArtImage BaseTile(const std::string& terrain);
    // The blend tile of a terrain for a pattern of eight "0"/"1" directions (see BlendPatterns): the
    // terrain covers the sides and free corners that are set, fading out towards the cell's inside,
    // with a soft shade cast on the terrain beneath. Joins seamlessly with its neighbours' blends.
    static std::vector<ArtImage> BlendTiles(const std::string& terrain);
    static ArtImage BlendTile(const std::string& terrain, std::string_view pattern);

    // Fog of an unexplored cell: a brighter, outlined mist where the cell can be explored now.
    static ArtImage FogTile(bool frontier);

    // Forgets the terrains' colour fields, computed once and kept for the tiles drawn after.
    static void ClearFieldCache();

    // Name of a drawn tile, as the atlas registers it: "terrain/grass", "blend/grass/01000000", "fog/far".
    static std::string BaseName(const std::string& terrain) { return "terrain/" + terrain; }
    static std::string BlendName(const std::string& terrain, std::string_view pattern) {
        return "blend/" + terrain + "/" + std::string(pattern);
    }
};
