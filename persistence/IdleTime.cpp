#include "persistence/IdleTime.h"

void IdleTime::UpdateIdleTime(engine::TimeSpan elapsedTime) {
    // Compared in seconds.
    if (elapsedTime.TotalSeconds() > availableIdleTime.TotalSeconds()) {
        lastIdleTime = availableIdleTime;
        availableIdleTime = MinTimeLevel;
        return;
    }
    availableIdleTime = availableIdleTime - elapsedTime;
    if (availableIdleTime.TotalSeconds() < MinTimeLevel.TotalSeconds()) availableIdleTime = MinTimeLevel;
    lastIdleTime = elapsedTime;
}

void IdleTime::ClearAll() { availableIdleTime = MinTimeLevel; }
