// Numbers: the short text of amounts and rates shown by every display ("12.3K", "2.5", "1.23M").
#pragma once
#include <cstdint>
#include <string>
#include <utility>

class Numbers {
public:
    // The device culture's decimal separator.
    static inline char DecimalSeparator = '.';

    static std::string GetShorthand(double amount, bool absoluteValue = false, bool forceDigits = false);
    static std::string GetShorthand(float amount, bool absoluteValue = false, bool forceDigits = false);
    static std::string GetShorthand(std::int64_t amount, bool absoluteValue = false, bool forceDigits = false);
    static std::string GetShorthand(std::int32_t amount, bool absoluteValue = false, bool forceDigits = false);

    // (rounded value, fixed-point format "F3" … "F0"); the value is not negative.
    static std::pair<double, std::string> RoundToFourDigits(double value);
    static std::pair<float, std::string> RoundToFourDigits(float value);
    static std::pair<double, std::string> RoundToThreeDigits(double value);
};
