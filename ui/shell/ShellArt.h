// ShellArt: the few plain shapes the shell's panels are drawn with (white, tinted by the widgets): a rounded
// box for 9-slices, a circle, and a soft shadow. Made once per process.
#pragma once
#include "engine/Texture.h"
#include "engine/ui/UiImage.h"

namespace ShellArt {

// A white rounded box, `Corner` texture pixels of radius, for 9-slice with `RoundedBorders`.
constexpr float Corner = 40.0f;
engine::TextureId Rounded();
engine::UiBorders RoundedBorders();
// A soft dark shadow of the rounded box, for 9-slice with `ShadowBorders` (drawn a little larger than its box).
engine::TextureId Shadow();
engine::UiBorders ShadowBorders();
constexpr float ShadowSpread = 36.0f;
engine::TextureId Circle();

} // namespace ShellArt
