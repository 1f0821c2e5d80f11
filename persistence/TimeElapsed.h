// TimeElapsed: the local time of the last pause kept in the settings store, and the time since it at start.
#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

// The 64-bit binary form of the local time (ticks, kind in the top bits) is stored in two integer keys:
// "DateTimeA" the low 32 bits, "DateTimeB" the high 32 bits.
class TimeElapsed : public engine::Component {
public:
    // The time since the pause recorded in the store, set when the component is created (zero when none).
    static inline engine::TimeSpan TimeSpan{};

    static void StorePause(engine::DateTime localNow);
    // The recorded pause, if one is stored (a value outside the calendar counts as none).
    static bool TryReadPause(engine::DateTime& pause);

    void OnCreate() override;
    void OnPause() override;
};
