// DistanceIndicator: the badge over an unexplored tile with its distance from the explored area.
#pragma once
#include "core/GridPos.h"
#include "ui/effects/MapBadge.h"

class DistanceIndicator : public MapBadge {
public:
    GridPos indicatedPosition{};
    int distance = 0;

    // Takes the tile's distance (0 when it has none) and colours the badge by it.
    void Refresh();
    void LateUpdate() override;
};
