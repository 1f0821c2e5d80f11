// What commands share: type names with underscores for blanks, exact numbers, and argument parsing whose
// failures throw a message the console prints after "error: ".
#pragma once
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace ConsoleText {

// "launch_pad" in a command is the type "launch pad".
inline std::string TypeFromCommand(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}
// ... and "launch pad" is written "launch_pad".
inline std::string TypeForOutput(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// 17 significant digits: enough to read the double back bit for bit.
inline std::string Exact(double value) { return fmt::format("{:.17g}", value); }

inline void ExpectCount(const std::vector<std::string>& args, std::size_t count, const std::string& usage) {
    if (args.size() != count) throw std::invalid_argument("usage: " + usage);
}
inline void ExpectCount(const std::vector<std::string>& args, std::size_t min, std::size_t max,
                        const std::string& usage) {
    if (args.size() < min || args.size() > max) throw std::invalid_argument("usage: " + usage);
}

template <class Int>
Int ParseInt(const std::string& text, const std::string& what) {
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{0} must be a whole number, not '{1}'", what, text));
    return value;
}

// A finite decimal number (from_chars for doubles is exact and independent of the locale).
inline double ParseNumber(const std::string& text, const std::string& what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("{0} must be a number, not '{1}'", what, text));
    return value;
}

} // namespace ConsoleText
