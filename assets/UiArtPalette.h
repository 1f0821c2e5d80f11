// Colours and light of the interface art, shared with the map (sand, sea, grass, dirt, stone).
#pragma once
#include "assets/ArtPainter.h"

namespace UiPalette {

inline const Rgb Parchment = Rgb::Hex(0xf4ead0);     // panels: sand lightened
inline const Rgb ParchmentEdge = Rgb::Hex(0x8a6240); // dirt brown rims
inline const Rgb Sea = Rgb::Hex(0x2f7fb8);
inline const Rgb SeaDeep = Rgb::Hex(0x1f5f94);
inline const Rgb Grass = Rgb::Hex(0x5f9a42);
inline const Rgb GrassLight = Rgb::Hex(0x7db556);
inline const Rgb Brick = Rgb::Hex(0xc0503a);
inline const Rgb Stone = Rgb::Hex(0x8e8f90);
inline const Rgb Sand = Rgb::Hex(0xdcc590);
inline const Rgb Dirt = Rgb::Hex(0x8a6240);
inline const Rgb Ink = Rgb::Hex(0x2e3440);
inline const Rgb Bronze = Rgb::Hex(0xb07a45);
inline const Rgb Silver = Rgb::Hex(0xb9c2cc);
inline const Rgb Gold = Rgb::Hex(0xe3b23c);

} // namespace UiPalette
