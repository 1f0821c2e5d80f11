// Date-times and time spans as 64-bit counts of 100-nanosecond ticks since 0001-01-01 00:00:00.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A signed length of time, the counterpart of DateTime below: subtracting two DateTimes gives a
// TimeSpan, and adding one to a DateTime moves it and keeps its kind. Both wrap a single tick
// count, and their operators are plain 64-bit arithmetic without an overflow check. Range is
// enforced elsewhere: FromSeconds limits what it converts, and DateTime's calendar fields read
// through CalendarTicks.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan{t}; }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }

    // A double holds ticks exactly up to 2^53, about 28 years; longer spans may be rounded
    // slightly.
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // The whole-number parts cut toward zero and share the span's sign: -90 minutes gives Hours -1
    // and Minutes -30.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) { return a.ticks <=> b.ticks; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
};

// ToBinary stores these numbers in its top two bits, so renumbering them would change the meaning
// of values already written.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// The kind is only a label: it says how the ticks are meant, and no operator here converts between
// UTC and local time.
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Utc);

    // The calendar fields of a time outside the calendar (a clock set far back, a damaged value) are those
    // of its nearest edge, so they always index tables of names safely.
    int Year() const;
    int Month() const; // 1..12
    int Day() const;   // 1..31
    int Hour() const { return static_cast<int>((CalendarTicks() / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((CalendarTicks() / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((CalendarTicks() / TimeSpan::TicksPerSecond) % 60); }
    int DayOfWeek() const; // 0 = Sunday
    // Limits what the fields show, not the stored ticks, so comparison and arithmetic still see
    // the value outside the calendar.
    std::int64_t CalendarTicks() const { return ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks; }

    // 64-bit binary form: ticks in the low 62 bits, the kind in the top two bits.
    std::int64_t ToBinary() const;
    // The low 62 bits can hold more than MaxTicks; such a value is kept as it is.
    static DateTime FromBinary(std::int64_t binary);

    std::string ToIsoString() const; // "YYYY-MM-DD hh:mm:ss"

    // Comparison ignores the kind: 12:00 UTC equals 12:00 local. Bring both times to the same kind
    // before comparing or subtracting them.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    // The result may leave the calendar; its fields then show the nearest edge.
    friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b.ticks, a.kind}; }
    friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return {a.ticks - b.ticks, a.kind}; }
};

} // namespace engine
