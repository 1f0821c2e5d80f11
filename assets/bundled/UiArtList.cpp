// The interface list of a baked pack (written by skerry-bake, read by the browser build).
#include <fmt/format.h>

#include <sstream>

#include "assets/bundled/BundledArt.h"

namespace BundledArt {

// The order left, bottom, right, top must match the reader's. Names are written as they are, so a
// tab or line break inside one would split the entry.
std::string WriteUiArtList(const std::vector<UiEntry>& entries) {
    std::string out;
    for (const UiEntry& e : entries)
        out += fmt::format("{0}\t{1} {2} {3} {4}\n", e.name, e.borders.left, e.borders.bottom, e.borders.right,
                           e.borders.top);
    return out;
}

std::vector<UiEntry> ParseUiArtList(const std::string& text) {
    std::vector<UiEntry> list;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        // Drops lines with no tab or with an empty name.
        if (tab == std::string::npos || tab == 0) continue;
        UiEntry entry;
        entry.name = line.substr(0, tab);
        std::istringstream borders(line.substr(tab + 1));
        borders >> entry.borders.left >> entry.borders.bottom >> entry.borders.right >> entry.borders.top;
        // Reading the last number may reach the end of the line, which is no failure; "a<TAB>8 8
        // 8" lacks its fourth number and is skipped.
        if (borders.fail()) continue;
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace BundledArt
