// Cloud over unexplored cells: soft, slowly drifting cloud that spills a little over its cell's edges, so
// the explored area ends in a soft cloud edge and neighbouring clouds merge; lighter, warmer cloud over the
// cells that can be explored now (the frontier ring), dense grey-blue cloud further out.
//
// The cloud pattern repeats every four cells in both directions, so each cloud picture exists in sixteen
// variants (by the cell's x and y modulo 4); all are cut from one pattern and join without seams.
#pragma once
#include <string>

#include "assets/ArtImage.h"

class FogArt {
public:
    static constexpr int Variants = 16;
    // Half the art's resolution: clouds are soft, and their drift frames are cheaper to make.
    static constexpr float PixelsPerUnit = 128.0f;
    static constexpr int Frames = 128; // one slow drift of the pattern across its four cells
    // Frames of the art's common rate per cloud frame: clouds drift at half the rate of the sea.
    static constexpr int Stride = 2;
    // Variant of a cell: 0 ... 15.
    static int VariantOf(int x, int y);
    // The cloud of a cell at a frame of the drift.
    static ArtImage Cloud(bool frontier, int variant, int frame);
    static std::string Name(bool frontier, int variant) {
        return std::string(frontier ? "cloud/frontier/" : "cloud/far/") + std::to_string(variant);
    }
    // Parses a cloud name; false for any other name.
    static bool Parse(const std::string& name, bool& frontier, int& variant);
    // The cloud reaches this far (cell units) beyond its cell's sides.
    static constexpr float Spill = 0.3f;
};
