// EffectArt: the pictures of the map's indicators and effects, drawn in code once per process: a soft smoke
// puff, the pointing hand, the badge background and the harvest pop-up's sparkle.
#pragma once
#include "engine/Texture.h"
#include "engine/ui/UiImage.h"

namespace EffectArt {

// A round puff, white, opaque in the middle and fading to nothing at the rim (tinted by the particles).
engine::TextureId SmokePuff();
constexpr int SmokePuffSize = 64;

// A hand with the index finger up; the fingertip is at the top centre of the picture.
engine::TextureId PointingHand();
constexpr int HandWidth = 120;
constexpr int HandHeight = 160;

// A white rounded badge with a darker rim and a soft highlight (tinted by the badge colour); 9-sliced.
engine::TextureId Badge();
engine::UiBorders BadgeBorders();

// A four-pointed golden sparkle behind a harvest pop-up's icon.
engine::TextureId Sparkle();

} // namespace EffectArt
