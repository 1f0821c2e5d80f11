// The objectives' "done" stamp: a round seal in red ink with a check mark and a broken ring, drawn with cairo
// (white where the shadow copy is tinted dark by the interface).
#pragma once
#include "assets/ArtImage.h"

namespace StampArt {
ArtImage Draw(int size);
}
