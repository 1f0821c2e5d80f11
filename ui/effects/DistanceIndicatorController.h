// DistanceIndicatorController: on the object tagged "DistanceIndicators"; shows a distance badge over the
// unexplored tiles around the explored area (the fringe, 1, and the next rings out), kept up to date while
// tiles are explored. Farther tiles get none: the reachable fog is the whole sea, thousands of tiles, and a
// badge the size of a tile on each of them covers the map.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/GridPos.h"

#include "engine/Component.h"
#include "ui/effects/BadgePool.h"
#include "ui/effects/DistanceIndicator.h"

class DistanceIndicatorController : public engine::Component {
public:
    // The farthest distance that gets a badge: three rings read at a glance.
    static constexpr std::int32_t MaxShownDistance = 3;

    DistanceIndicatorController();

    static DistanceIndicatorController* Instance() { return instance; }
    // The exploration interface's button: starts or ends the indications.
    static void Toggle();

    void OnCreate() override;
    void OnDestroy() override;

    void StartIndications();
    void EndIndications();
    void RefreshAll();
    bool Active() const { return active; }
    const BadgePool<DistanceIndicator>& Pool() const { return objectPool; }

    // Whether the position is unexplored, reachable and within the band.
    static bool Shown(GridPos position);

private:
    static inline DistanceIndicatorController* instance = nullptr;
    BadgePool<DistanceIndicator> objectPool;
    bool active = false;
};
