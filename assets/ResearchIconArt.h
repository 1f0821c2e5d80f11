// The tech tree's research icons, drawn with cairo: a small pictogram per research in dark ink on a
// transparent square (the button behind it gives the colour), and the question mark of an unknown research.
#pragma once
#include <string>

#include "assets/ArtImage.h"

namespace ResearchIconArt {

// `icon` is the research's icon name of the research table ("research_scouting"); an unknown name draws a
// plain star.
ArtImage Draw(const std::string& icon, int size);
ArtImage DrawUnknown(int size);

} // namespace ResearchIconArt
