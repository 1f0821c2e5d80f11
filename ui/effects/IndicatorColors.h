// IndicatorColors: the colour rule of the number badges over the map: a position t from 0 to 1 on the
// designer ramp LevelLow -> LevelMid -> LevelHigh.
#pragma once
#include "engine/Color.h"

namespace IndicatorColors {

// Below this many steps of difference the ramp is spread over that many steps instead.
constexpr int MinLevelColorDifference = 4;

// An unexplored tile's distance from the explored area.
float DistanceT(int distance);
// A building's level among the shown buildings whose highest level is `highest`.
float LevelT(int level, int highest);
// The colour at t with the given ends and middle.
engine::Color Ramp(float t, engine::Color low, engine::Color mid, engine::Color high);
// The same with the designer colours.
engine::Color At(float t);

} // namespace IndicatorColors
