// IdleTime: how much of an absence the economy is credited with, from a budget the player can raise to 8 hours.
#pragma once
#include <istream>
#include <ostream>

#include "engine/Component.h"
#include "engine/DateTime.h"

// All state is process-wide; the component (on the object tagged "GameScripts") only registers itself and
// computes the next raise when it is created.
class IdleTime : public engine::Component {
public:
    static constexpr engine::TimeSpan MinTimeLevel = engine::TimeSpan::FromTicks(2 * engine::TimeSpan::TicksPerHour);
    static constexpr engine::TimeSpan MaxTimeLevelThreshold =
        engine::TimeSpan::FromTicks(3 * engine::TimeSpan::TicksPerHour + 50 * engine::TimeSpan::TicksPerMinute);
    static constexpr engine::TimeSpan MaxTimeLevel = engine::TimeSpan::FromTicks(8 * engine::TimeSpan::TicksPerHour);

    // The registered component, else the one on the object tagged "GameScripts" (which is then registered).
    static IdleTime* Instance();

    static engine::TimeSpan AvailableIdleTime() { return availableIdleTime; }
    static engine::TimeSpan NextUpgradeIdleTime() { return nextUpgrade; }
    // The part of the last absence that was credited.
    static engine::TimeSpan LastIdleTime() { return lastIdleTime; }

    // Credits an absence: in full when it is within the budget (which it then uses up, never below 2 h),
    // otherwise up to the budget, which drops back to 2 h. A negative absence (the clock was set back)
    // credits nothing and leaves the budget as it was.
    static void UpdateIdleTime(engine::TimeSpan elapsedTime);
    // The budget becomes the next raise.
    static void IncreaseLevel();
    // Below 3 h 50 min: the whole hours of (budget + 2 h); otherwise 8 h.
    static void CalculateNextUpgrade();
    static bool IdleTimeMaxed() { return availableIdleTime == MaxTimeLevel; }

    // The budget back to 2 h (the next raise stays as it was).
    static void ClearAll();
    // The state of a fresh process (tests).
    static void ResetProcessState();

    // The budget as a time span, nothing else; a loaded budget outside 2 h to 8 h is held to that range.
    static void Save(std::ostream& stream);
    static void Load(std::istream& stream);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline IdleTime* instance = nullptr;
    static inline engine::TimeSpan availableIdleTime = MinTimeLevel;
    static inline engine::TimeSpan nextUpgrade{};
    static inline engine::TimeSpan lastIdleTime{};
};
