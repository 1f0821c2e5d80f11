// The frames of the moving pictures that are drawn with cairo (buildings at work). The desktop draws them
// (BuildingArt); the browser reads them from the baked pack, where frame k of a picture is kept as the
// rectangle in which it differs from frame 0, under FrameName (its pivot places it on frame 0).
#pragma once
#include <string>

#include "assets/ArtImage.h"

namespace ArtFrames {

// Whether a building type (or a table's tile name, "coal_mine") moves.
bool BuildingMoves(const std::string& type);
// Frame `frame` of a moving building's loop (BuildingArt::Frames pictures).
ArtImage BuildingFrame(const std::string& type, int frame);

inline std::string FrameName(const std::string& name, int frame) { return name + "#" + std::to_string(frame); }

// The rectangle in which `frame` differs from `first` (pictures of one size), as a picture whose pivot is
// the first's pivot in its own pixels; a single pixel when they do not differ.
ArtImage Difference(const ArtImage& first, const ArtImage& frame);
// `first` with a difference laid over it.
ArtImage Apply(ArtImage first, const ArtImage& difference);

} // namespace ArtFrames
