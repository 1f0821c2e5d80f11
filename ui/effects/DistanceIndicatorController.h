// DistanceIndicatorController: on the object tagged "DistanceIndicators"; shows a distance badge over every
// unexplored tile the explorers can reach, kept up to date while tiles are explored.
#pragma once
#include <cstddef>

#include "engine/Component.h"
#include "ui/effects/BadgePool.h"
#include "ui/effects/DistanceIndicator.h"

class DistanceIndicatorController : public engine::Component {
public:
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

private:
    static inline DistanceIndicatorController* instance = nullptr;
    BadgePool<DistanceIndicator> objectPool;
    bool active = false;
};
