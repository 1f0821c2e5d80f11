/*
 * Tells the time from the system clocks or from a stored time, as the shared flag fixed decides.
 * LocalNow adds an offset to UtcNow, so both follow the same source. The state is plain globals
 * without a lock, so a change must not run alongside a reader on another thread.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
bool fixed = false;
DateTime fixedUtc{};
TimeSpan fixedOffset{};
std::int64_t fixedTickBase = 0; // fixed clock's tick count is derived from its time, so Advance moves it too
// A steady clock does not jump when the system time is set, so neither does TickCount.
const auto processStart = std::chrono::steady_clock::now();

TimeSpan SystemLocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}
} // namespace

DateTime Clock::UtcNow() {
    if (fixed) return DateTime{fixedUtc.ticks, DateTimeKind::Utc};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds.
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime{DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc};
}

DateTime Clock::LocalNow() {
    const DateTime utc = UtcNow();
    const TimeSpan offset = fixed ? fixedOffset : SystemLocalOffset();
    return DateTime{utc.ticks + offset.ticks, DateTimeKind::Local};
}

std::int32_t Clock::TickCount() {
    // 10'000 ticks make a millisecond. The count is 0 right after SetFixed and negative once
    // Advance moves back past that time.
    if (fixed) return static_cast<std::int32_t>((fixedUtc.ticks - fixedTickBase) / 10'000);
    const auto elapsed = std::chrono::steady_clock::now() - processStart;
    // The 32-bit value wraps to negative after about 24.8 days.
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Clock::SetFixed(DateTime utc, TimeSpan localOffset) {
    fixed = true;
    fixedUtc = utc;
    fixedOffset = localOffset;
    fixedTickBase = utc.ticks;
}

// Held within the calendar: a console's "away 1e12" ends on its last day instead of overflowing.
void Clock::Advance(TimeSpan span) {
    if (!fixed) return;
    // Comparing with the room left, before adding, keeps the sum from overflowing.
    const std::int64_t room = DateTime::MaxTicks - fixedUtc.ticks;
    if (span.ticks >= room)
        fixedUtc.ticks = DateTime::MaxTicks;
    else if (span.ticks <= -fixedUtc.ticks)
        fixedUtc.ticks = 0;
    else
        fixedUtc.ticks += span.ticks;
}

void Clock::UseSystem() { fixed = false; }
bool Clock::IsFixed() { return fixed; }

} // namespace engine
