/*
 * Turns an amount into short text by rounding it to three or four leading digits and adding a
 * suffix for the thousands divided out. Floating-point amounts of 10000 and more are cut to whole
 * numbers and take the integer path; smaller ones are rounded and printed directly. Print does the
 * final formatting and puts in the decimal separator.
 */
#include "economy/Numbers.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace {
// Scales by 10^d, rounds to the nearest integer with halves to even, scales back.
double RoundTo(double value, int decimals) {
    // With 3 decimals 0.0625 becomes 62.5, then 62 (the even neighbour), then 0.062.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string Localise(std::string text) {
    if (Numbers::DecimalSeparator != '.')
        for (char& c : text)
            if (c == '.') c = Numbers::DecimalSeparator;
    return text;
}

// T stays float for float input, so the shortest text that reads back the same is the float's:
// 2.3f prints as 2.3, where a widened double would show its extra digits.
template <class T>
std::string Print(T value, const std::string& format, bool forceDigits) {
    if (!forceDigits) return Localise(fmt::format("{}", value));
    // The digit after the F is the number of decimals, so "F2" gives 2.
    const int decimals = format.size() == 2 ? format[1] - '0' : 0;
    return Localise(fmt::format("{:.{}f}", value, decimals));
}

const char* Suffix(int divisions) {
    switch (divisions) {
    case 1: return "K";
    case 2: return "M";
    case 3: return "B";
    case 4: return "T";
    case 5: return "Q";
    default: return "";
    }
}

template <class Int>
Int SaturatingFloor(double magnitude) {
    const double floored = std::floor(magnitude);
    // The largest 64-bit integer rounds up to 2^63 as a double, so only values strictly below it
    // can be cast. The negated test also sends NaN to the maximum.
    if (!(floored < static_cast<double>(std::numeric_limits<Int>::max()))) return std::numeric_limits<Int>::max();
    return static_cast<Int>(floored);
}
} // namespace

std::pair<double, std::string> Numbers::RoundToFourDigits(double value) {
    if (value < 10.0) return {RoundTo(value, 3), "F3"};
    if (value < 100.0) return {RoundTo(value, 2), "F2"};
    if (value < 1000.0) return {RoundTo(value, 1), "F1"};
    // Rounding down keeps four digits: 9999.7 gives 9999, not 10000.
    return {std::floor(value), "F0"};
}

std::pair<float, std::string> Numbers::RoundToFourDigits(float value) {
    auto [rounded, format] = RoundToFourDigits(static_cast<double>(value));
    return {static_cast<float>(rounded), format};
}

std::pair<double, std::string> Numbers::RoundToThreeDigits(double value) {
    if (value < 1.0) return {RoundTo(value, 3), "F3"};
    if (value < 10.0) return {RoundTo(value, 2), "F2"};
    if (value < 100.0) return {RoundTo(value, 1), "F1"};
    return {std::floor(value), "F0"};
}

std::string Numbers::GetShorthand(std::int64_t amount, bool absoluteValue, bool forceDigits) {
    if (amount == 0 || (amount > -10000 && amount < 10000)) return std::to_string(amount);
    // Converting before negating avoids overflow on the smallest 64-bit integer.
    double x = amount < 0 ? -static_cast<double>(amount) : static_cast<double>(amount);
    int divisions = 0;
    // 1234567 is divided twice to 1.234567, rounded to 1.23 and shown as "1.23M"; 999999 stops at
    // 999.999 and is floored to "999K".
    do {
        x /= 1000.0;
        ++divisions;
    } while (x >= 1000.0);
    auto [value, format] = RoundToThreeDigits(x);
    if (amount < 0 && !absoluteValue) value = -value;
    return Print(value, format, forceDigits) + Suffix(divisions);
}

std::string Numbers::GetShorthand(std::int32_t amount, bool absoluteValue, bool forceDigits) {
    return GetShorthand(static_cast<std::int64_t>(amount), absoluteValue, forceDigits);
}

std::string Numbers::GetShorthand(double amount, bool absoluteValue, bool forceDigits) {
    if (amount == 0.0) return "0";
    const double magnitude = std::fabs(amount);
    if (magnitude >= 10000.0) {
        const std::int64_t whole = SaturatingFloor<std::int64_t>(magnitude);
        return GetShorthand(amount < 0 ? -whole : whole, absoluteValue, forceDigits);
    }
    auto [value, format] = RoundToFourDigits(magnitude);
    if (amount < 0 && !absoluteValue) value = -value;
    return Print(value, format, forceDigits);
}

std::string Numbers::GetShorthand(float amount, bool absoluteValue, bool forceDigits) {
    if (amount == 0.0f) return "0";
    const float magnitude = std::fabs(amount);
    if (magnitude >= 10000.0f) {
        // Through a 32-bit integer: magnitudes of 2^31 and more show as 2147483647.
        const std::int32_t whole = SaturatingFloor<std::int32_t>(static_cast<double>(magnitude));
        // 3e9 is capped at 2147483647 and comes out as "2.15B".
        return GetShorthand(amount < 0 ? -whole : whole, absoluteValue, forceDigits);
    }
    auto [value, format] = RoundToFourDigits(magnitude);
    if (amount < 0 && !absoluteValue) value = -value;
    return Print(value, format, forceDigits);
}
