/*
 * Turns calendar dates into ticks and back, and packs a time into 64 bits. FromCivil goes through
 * DaysFromCivil; Year, Month and Day hold the ticks to the calendar, cut them to whole days and
 * run CivilFromDays, each call working out the full date again.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {
// Days since 0001-01-01 of a proleptic Gregorian date, and back (Howard Hinnant's civil algorithms,
// shifted from the Unix epoch to year 1).
constexpr std::int64_t DaysFromEpoch1970To0001 = 719162;

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, so a leap day falls at the
    // end of its year and shifts no later month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: April is month 1, and (153 * 1 + 2) / 5 gives the 31 days of March
    // before it.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01, doe is 306, and 306 - 719468 + 719162 gives day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + DaysFromEpoch1970To0001;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    std::int64_t z = days - DaysFromEpoch1970To0001 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // 400-year era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula above: day 306 gives (5 * 306 + 2) / 153 = 10, which is
    // January.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}
} // namespace

namespace {
// Seconds as ticks, held to twice the calendar's length either way (any span between two of its times
// fits, and sums of two such spans cannot overflow); not a number is no time.
std::int64_t SecondsToTicks(double seconds) {
    constexpr std::int64_t Limit = 2 * DateTime::MaxTicks;
    const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond);
    // Tested first, since a NaN fails both comparisons below and would reach llround, which has no
    // defined result for it.
    if (std::isnan(ticks)) return 0;
    if (ticks >= static_cast<double>(Limit)) return Limit;
    if (ticks <= -static_cast<double>(Limit)) return -Limit;
    return static_cast<std::int64_t>(std::llround(ticks));
}
} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan{SecondsToTicks(seconds)}; }

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime{UnixEpochTicks + SecondsToTicks(seconds), kind};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The fields are added up without a check, so an excess carries over: hour 25 is 01:00 the
    // next day, and 31 April is 1 May.
    return DateTime{days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond,
                    kind};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(CalendarTicks() / TimeSpan::TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(CalendarTicks() / TimeSpan::TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(CalendarTicks() / TimeSpan::TicksPerDay, y, m, d);
    return d;
}
// Day 0 gives (0 + 1) % 7 = 1, Monday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((CalendarTicks() / TimeSpan::TicksPerDay + 1) % 7);
}

std::int64_t DateTime::ToBinary() const {
    // MaxTicks is below 2^62, so the ticks of a time within the calendar leave the two kind bits
    // alone.
    const auto kindBits = static_cast<std::uint64_t>(kind) << 62;
    return static_cast<std::int64_t>(kindBits | static_cast<std::uint64_t>(ticks));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto kind = static_cast<DateTimeKind>((bits >> 62) & 3u);
    const auto ticks = static_cast<std::int64_t>(bits & 0x3FFF'FFFF'FFFF'FFFFull);
    // Two bits can also hold 3, which is no kind and reads as Unspecified.
    return DateTime{ticks, kind == DateTimeKind::Utc || kind == DateTimeKind::Local ? kind : DateTimeKind::Unspecified};
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace engine
