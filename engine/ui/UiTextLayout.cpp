/*
 * Fills each line greedily, word by word, measuring the whole candidate line every time rather
 * than adding up word widths.
 */
#include "engine/ui/UiTextLayout.h"

namespace engine {

void WrapText(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& width,
              std::vector<std::string>& lines) {
    lines.clear();
    std::string candidate;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        std::string line;
        std::size_t pos = 0;
        while (true) {
            const std::size_t blank = paragraph.find(' ', pos);
            const std::string_view word = paragraph.substr(pos, blank == paragraph.npos ? paragraph.npos : blank - pos);
            candidate.assign(line);
            // Leading blanks vanish because the line is still empty; further blanks inside a line
            // are kept.
            if (!line.empty()) candidate += ' ';
            candidate += word;
            // With room for 5 characters, "aa bb cc" keeps "aa bb" (5 is not over 5), then starts
            // a new line at "cc".
            if (!line.empty() && maxWidth > 0 && width(candidate) > maxWidth) {
                lines.push_back(std::move(line));
                line.assign(word);
            } else {
                line.swap(candidate);
            }
            if (blank == paragraph.npos) break;
            pos = blank + 1;
        }
        // An empty paragraph still gives a line, so empty text yields one empty line.
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

} // namespace engine
