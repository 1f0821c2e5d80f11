/*
 * Shows a building's level on its badge and keeps the badge over the building's tile.
 */
#include "ui/effects/LevelIndicator.h"

#include "economy/Building.h"
#include "map/Map.h"
#include "ui/effects/IndicatorColors.h"

void LevelIndicator::Refresh(int highestLevel) {
    // A badge without a building shows level 0 instead of following a null pointer.
    level = indicatedBuilding ? indicatedBuilding->Level() : 0;
    Show(level, IndicatorColors::At(IndicatorColors::LevelT(level, highestLevel)));
}

void LevelIndicator::LateUpdate() {
    if (!active || !indicatedBuilding) return;
    if (const MapTile* tile = Map::GetMapTile(indicatedBuilding->MapPosition()))
        FollowWorld(Map::GetWorldPosition(*tile));
}
