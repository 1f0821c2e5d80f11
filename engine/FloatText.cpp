#include "engine/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace FloatText {

std::string Format(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[48];
    // Nine significant digits always read back exactly; fewer often do.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

bool Parse(std::string_view text, float& out) {
    if (text.empty() || text.size() > 64) return false;
    const char first = text.front();
    const bool signOrDigit = first == '-' || first == '.' || (first >= '0' && first <= '9');
    if (!signOrDigit && std::strchr("iInN", first) == nullptr) return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false; // no hexadecimal floats
    // The text is not NUL-terminated: copy it.
    char buffer[65];
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(buffer, &end);
    if (end != buffer + text.size()) return false;
    // Out of range: beyond the largest float, or so small nothing but zero is left (subnormals are fine).
    if (errno == ERANGE && (std::isinf(value) || value == 0.0f)) return false;
    out = value;
    return true;
}

} // namespace FloatText
