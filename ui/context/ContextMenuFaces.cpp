/*
 * Picks the face's key by asking about exploration before buildings; the order matters, because a
 * building on an unexplored tile must still give Unexplored.
 */
#include "ui/context/ContextMenuFaces.h"

#include "core/Log.h"
#include "map/Map.h"
#include "progression/Exploration.h"

namespace ContextMenuFaces {

std::string FaceFor(GridPos position) {
    if (!Exploration::IsExplored(position)) {
        Log::Print("(ContextMenu) Unexplored state!");
        return Unexplored;
    }
    if (Map::GetBuilding(position)) {
        Log::Print("(ContextMenu) Current selection is occupied");
        return Occupied;
    }
    Log::Print("(ContextMenu) Current selection is empty");
    return Empty;
}

} // namespace ContextMenuFaces
