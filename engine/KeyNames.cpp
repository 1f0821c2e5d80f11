/*
 * Maps a browser key name to the input name by trying single characters first, then a short rename
 * table, and passing other names through.
 */
#include "engine/KeyNames.h"

#include <array>
#include <utility>

namespace engine {

std::string KeyNameOfBrowserKey(std::string_view key) {
    if (key.size() == 1) {
        const char c = key[0];
        if (c == ' ') return "Space";
        // Only ASCII letters are raised, so digits and punctuation stay as typed. A letter such as
        // "é" takes two bytes in UTF-8, misses this branch and is returned unchanged at the end.
        if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
        return std::string(key);
    }
    // The browser's names that SDL spells differently; the rest ("Home", "End", "Escape", "Tab", "F1" ...)
    // are the same.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> renamed{{{"ArrowUp", "Up"},
                                                                                           {"ArrowDown", "Down"},
                                                                                           {"ArrowLeft", "Left"},
                                                                                           {"ArrowRight", "Right"},
                                                                                           {"Enter", "Return"}}};
    for (const auto& [browser, sdl] : renamed)
        if (key == browser) return std::string(sdl);
    if (key.empty() || key == "Unidentified" || key == "Dead") return {};
    return std::string(key);
}

} // namespace engine
