// The objectives' stamp picture as a texture, drawn once per process.
#pragma once
#include "engine/Texture.h"

namespace ObjectiveStampArt {
engine::TextureId Stamp();
}
