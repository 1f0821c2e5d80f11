// LevelIndicator: the badge over a building with its level.
#pragma once
#include "ui/effects/MapBadge.h"

class Building;

class LevelIndicator : public MapBadge {
public:
    Building* indicatedBuilding = nullptr;
    int level = 0;

    // Takes the building's level and colours the badge among levels up to `highestLevel`.
    void Refresh(int highestLevel);
    void LateUpdate() override;
};
