// Breaking text into lines: at "\n", and at blanks where a line would be wider than the width.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `width` of a line as the font draws it; `maxWidth` <= 0 wraps nothing. Words longer than the width
// stay whole on their own line. Reuses the strings already in `lines`.
void WrapText(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& width,
              std::vector<std::string>& lines);

} // namespace engine
