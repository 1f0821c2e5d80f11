// EffectArt: the textures of the map's indicators and effects, made once per process from their pictures
// (assets/EffectPictures): a soft smoke puff, the pointing hand, the badge background and the harvest
// pop-up's sparkle.
#pragma once
#include "assets/EffectPictures.h"
#include "engine/Texture.h"
#include "engine/ui/UiImage.h"

namespace EffectArt {

// A round puff, white, opaque in the middle and fading to nothing at the rim (tinted by the particles).
engine::TextureId SmokePuff();
constexpr int SmokePuffSize = EffectPictures::SmokePuffSize;

// A hand with the index finger up; the fingertip is at the top centre of the picture.
engine::TextureId PointingHand();
constexpr int HandWidth = EffectPictures::HandWidth;
constexpr int HandHeight = EffectPictures::HandHeight;

// A white rounded badge with a darker rim and a soft highlight (tinted by the badge colour); 9-sliced.
engine::TextureId Badge();
engine::UiBorders BadgeBorders();

// A four-pointed golden sparkle behind a harvest pop-up's icon.
engine::TextureId Sparkle();

} // namespace EffectArt
