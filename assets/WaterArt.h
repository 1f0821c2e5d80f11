// The moving sea: the ocean tile in frames of a looping swell (crests that drift across the cell and join
// their neighbours' without seams), and the glints that make ocean deposits shimmer.
#pragma once
#include "assets/ArtImage.h"

class WaterArt {
public:
    // Frames of a loop; frame 0 is the still picture.
    static constexpr int OceanFrames = 32;
    static constexpr int ShimmerFrames = 24;
    // The ocean tile at a frame of its loop (any integer; it wraps).
    static ArtImage Ocean(int frame);
    // A drawn ocean deposit (`still`) with its glints at a frame of their loop.
    static ArtImage Shimmer(const ArtImage& still, int frame);
};
