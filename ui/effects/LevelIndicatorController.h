// LevelIndicatorController: on the object tagged "LevelIndicators"; while a building is selected, a level badge
// over every building of its type (the empty type: every building), coloured against the highest of them.
#pragma once
#include <string>

#include "engine/Component.h"
#include "ui/effects/BadgePool.h"
#include "ui/effects/LevelIndicator.h"

class LevelIndicatorController : public engine::Component {
public:
    static constexpr const char* None = "none";

    LevelIndicatorController();

    static LevelIndicatorController* Instance() { return instance; }

    void OnCreate() override;
    void OnDestroy() override;

    void StartIndicationsByType(const std::string& buildingType);
    void EndIndications();
    void RefreshAll();

    const std::string& CurrentIndications() const { return currentIndications; }
    int HighestLevel() const { return highestLevel; }
    const BadgePool<LevelIndicator>& Pool() const { return pool; }

private:
    static inline LevelIndicatorController* instance = nullptr;
    BadgePool<LevelIndicator> pool;
    std::string currentIndications = None;
    int highestLevel = 0;
};
