// The blend pattern table and pattern building.
#include "map/BlendPatterns.h"

// Character i of a string stands for direction i of IterateSides. The place in the list is the
// tile index, so reordering the strings would pair patterns with the wrong tiles.
const std::array<std::string_view, BlendPatterns::Count>& BlendPatterns::Table() {
    static constexpr std::array<std::string_view, Count> table{
        "10101010", "00010101", "01010100", "00101010", "10101000", "01000101", "10001010", "10100010",
        "01010001", "01010101", "01000000", "01000010", "01001000", "01001010", "01000100", "00000001",
        "01000001", "01001001", "00010001", "00100001", "00001001", "00101001", "00000101", "00100101",
        "10000000", "10000010", "10100000", "10001000", "00000010", "00100010", "00001010", "00010000",
        "01010000", "01010010", "10010000", "00010010", "10010010", "00010100", "10010100", "00100000",
        "00001000", "00101000", "00000100", "10000100", "10100100", "00100100"};
    return table;
}

// Compares whole strings, so the empty ring "00000000", which the table leaves out, gives none.
std::optional<int> BlendPatterns::IndexOf(std::string_view pattern) {
    const auto& table = Table();
    for (int i = 0; i < Count; ++i)
        if (table[i] == pattern) return i;
    return std::nullopt;
}

// Edges go first because the corner pass reads the finished edge characters. Directions 0, 1 and 4
// give "01001000": edge 1 is set, corner 0 is dropped beside it, and corner 4 stays since 3 and 5
// are clear.
std::string BlendPatterns::Build(const std::vector<int>& directions) {
    std::string pattern(8, '0');
    for (int d : directions)
        if (d >= 0 && d < 8 && d % 2 == 1) pattern[d] = '1';
    for (int d : directions) {
        if (d < 0 || d >= 8 || d % 2 != 0) continue;
        // Adding 7 steps back by one without going negative: corner 0 looks at edges 7 and 1.
        if (pattern[(d + 7) % 8] == '0' && pattern[(d + 1) % 8] == '0') pattern[d] = '1';
    }
    return pattern;
}

bool BlendPatterns::ObeysCornerRule(std::string_view pattern) {
    if (pattern.size() != 8) return false;
    for (char c : pattern)
        if (c != '0' && c != '1') return false;
    for (int d = 0; d < 8; d += 2)
        if (pattern[d] == '1' && (pattern[(d + 7) % 8] == '1' || pattern[(d + 1) % 8] == '1')) return false;
    return true;
}
