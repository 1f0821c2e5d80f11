// Coasts, drawn over the terrain where land meets explored water: on a water cell the shallows and foam
// along its land sides; on a land cell its beach or rocky rim along its water sides and, below its two
// front sides where they face the sea, the cliff or earth face that gives the land its thickness.
#pragma once
#include <string>
#include <string_view>

#include "assets/ArtImage.h"

class CoastArt {
public:
    // Patterns: eight "0"/"1" characters, one per direction of the neighbour ring (map/BlendPatterns), "1"
    // where the neighbour is of the other kind (land for a water cell, water for a land cell).
    // Shallows and foam of a water cell (a plain tile).
    static ArtImage Shore(std::string_view pattern);
    // Rim and cliff of a land cell of the given terrain; taller than a tile, the cliff hanging below it.
    static ArtImage Coast(const std::string& terrain, std::string_view pattern);

    // The pattern drawn for a ring of neighbours: corners beside a set side add nothing and are cleared, so
    // that equal pictures share one name; the corner below the cell stays (it shapes the cliff's end).
    static std::string ShorePattern(const std::string& ring);
    static std::string CoastPattern(const std::string& ring);

    static std::string ShoreName(std::string_view pattern) { return "shore/" + std::string(pattern); }
    static std::string CoastName(const std::string& terrain, std::string_view pattern) {
        return "coast/" + terrain + "/" + std::string(pattern);
    }
    // Height of the cliff face in picture pixels.
    static constexpr int CliffPixels = 22;
};
