// ContextMenuFaces: which face of the tile context menu fits a tile, by the keys of the menu's inner machine.
#pragma once
#include <string>

#include "core/GridPos.h"

namespace ContextMenuFaces {

inline const std::string Empty = "Empty";
inline const std::string Occupied = "Occupied";
inline const std::string Unexplored = "Unexplored";

// "Unexplored" for a tile under fog, "Occupied" for one with a building, else "Empty"; logs the choice.
std::string FaceFor(GridPos position);

} // namespace ContextMenuFaces
