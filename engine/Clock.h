// The one source of "now" for the game: the system clock, or a fixed clock that tests and the console set and move.
#pragma once
#include <cstdint>

#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    // Milliseconds since the process started (or the fixed clock's own count), as a 32-bit value.
    static std::int32_t TickCount();

    // Freezes the clock at the given UTC time; local time is UTC plus the given offset.
    static void SetFixed(DateTime utc, TimeSpan localOffset = {});
    static void Advance(TimeSpan span); // moves a fixed clock on (or back); no effect on the system clock
    static void UseSystem();
    static bool IsFixed();
};

} // namespace engine
