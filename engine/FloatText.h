// Floats as text independent of the locale: the shortest decimal form that reads back to the same float,
// and a strict reader of the whole text (std::to_chars / from_chars for floats are missing from some
// standard libraries this builds with).
#pragma once
#include <string>
#include <string_view>

namespace FloatText {

std::string Format(float value);
// The whole text must be one number ("1.5", "-2e3", "inf", "nan"); no blanks, no leading '+'.
bool Parse(std::string_view text, float& out);

} // namespace FloatText
