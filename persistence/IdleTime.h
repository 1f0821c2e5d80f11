// The session's entry point to idle time: how much of an absence is credited; completed by the idle-time work.
#pragma once
#include "engine/DateTime.h"

class IdleTime {
public:
    static constexpr engine::TimeSpan MinTimeLevel = engine::TimeSpan::FromTicks(2 * engine::TimeSpan::TicksPerHour);

    // Credits an absence from the budget: capped at the budget (which then drops back to the minimum),
    // otherwise credited in full and taken from the budget (never below the minimum).
    static void UpdateIdleTime(engine::TimeSpan elapsedTime);
    static engine::TimeSpan AvailableIdleTime() { return availableIdleTime; }
    static engine::TimeSpan LastIdleTime() { return lastIdleTime; }
    static void ClearAll();

private:
    static inline engine::TimeSpan availableIdleTime = MinTimeLevel;
    static inline engine::TimeSpan lastIdleTime{};
};
