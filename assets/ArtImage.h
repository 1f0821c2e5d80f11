// A drawn picture: straight-alpha RGBA pixels and the pixel where the centre of its map cell lies.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ArtImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, rows top to bottom, alpha not premultiplied
    // Pixel position of the cell centre the picture stands on (its pivot on the tile map).
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    // Picture pixels per world unit (soft pictures such as clouds are drawn at a lower resolution).
    float pixelsPerUnit = 256.0f;
};

// Pixel size of the art: a map cell (1 world unit wide, 0.5 high) is drawn this many pixels wide.
struct ArtScale {
    static constexpr int PixelsPerUnit = 256;
    static constexpr int TileWidth = PixelsPerUnit;
    static constexpr int TileHeight = PixelsPerUnit / 2;
    // Features and buildings rise above their cell: their pictures are taller than a tile.
    static constexpr int SpriteHeight = PixelsPerUnit * 3 / 2;
};
