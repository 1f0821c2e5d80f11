// ManualHarvest: collecting a tile's fixed harvest reward at once, and the event that announces it.
#pragma once
#include "core/Event.h"
#include "core/GridPos.h"
#include "economy/Stock.h"

class MapTile;

class ManualHarvest {
public:
    static inline Event<GridPos, const Stock&> HarvestEvent;

    // Explored, on the map, and its deciding type (building, else feature, else terrain) is harvestable.
    static bool CanHarvest(GridPos mapPosition);
    static void Harvest(MapTile* mapTile);
    // Empties HarvestEvent's handler list (on reload).
    static void Reset() { HarvestEvent.Clear(); }
};
