/*
 * Looks up a tile's distance for its badge and keeps the badge over that tile as the view moves.
 */
#include "ui/effects/DistanceIndicator.h"

#include "map/Map.h"
#include "progression/Exploration.h"
#include "ui/effects/IndicatorColors.h"

void DistanceIndicator::Refresh() {
    // A position without an entry gives 0, which lies at the low end of the ramp.
    const std::int32_t* found = Exploration::UnexploredDistances.Find(indicatedPosition);
    distance = found ? *found : 0;
    Show(distance, IndicatorColors::At(IndicatorColors::DistanceT(distance)));
}

void DistanceIndicator::LateUpdate() {
    if (!active) return;
    if (const MapTile* tile = Map::GetMapTile(indicatedPosition)) FollowWorld(Map::GetWorldPosition(*tile));
}
