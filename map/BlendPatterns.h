// The 46 blend patterns of a terrain's transition tiles, the neighbour ring and the corner rule.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GridPos.h"

class BlendPatterns {
public:
    static constexpr int Count = 46;

    // The neighbour ring by direction index: odd indices are edge neighbours, even ones corners;
    // corner i lies between the edges i - 1 and i + 1 (modulo 8).
    static constexpr std::array<GridPos, 8> IterateSides{GridPos{1, 1, 0},  GridPos{1, 0, 0},   GridPos{1, -1, 0},
                                                         GridPos{0, -1, 0}, GridPos{-1, -1, 0}, GridPos{-1, 0, 0},
                                                         GridPos{-1, 1, 0}, GridPos{0, 1, 0}};

    // Pattern strings in the order of a terrain's transition tiles: tile i belongs to Table()[i].
    static const std::array<std::string_view, Count>& Table();

    // Index of a pattern in the table, none for a pattern that is not in it.
    static std::optional<int> IndexOf(std::string_view pattern);

    // Builds the pattern of a list of directions (0 ... 7) in which a terrain touches the cell:
    // every edge direction sets its character; a corner direction sets its character only when both
    // edges beside it are clear. All-"0" when nothing is set.
    static std::string Build(const std::vector<int>& directions);

    // Whether a pattern string obeys the corner rule (and is eight "0"/"1" characters).
    static bool ObeysCornerRule(std::string_view pattern);
};
