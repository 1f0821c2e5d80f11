// The pictures of the map's indicators and effects, drawn with cairo: a soft smoke puff, the pointing hand,
// the badge background and the harvest pop-up's sparkle (ui/effects/EffectArt makes their textures).
#pragma once
#include <string>
#include <vector>

#include "assets/ArtImage.h"

namespace EffectPictures {

inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"effect/smoke", "effect/hand", "effect/badge", "effect/sparkle"};
    return names;
}
constexpr int SmokePuffSize = 64;
constexpr int HandWidth = 120;
constexpr int HandHeight = 160;
constexpr int BadgeSize = 64;
constexpr int SparkleSize = 96;

// The picture of one of Names(); false for any other name.
bool Draw(const std::string& name, ArtImage& image);

} // namespace EffectPictures
