// The picture of an item for the interface: its interface art by the item's icon name, else a plain round
// badge.
#pragma once
#include "engine/Color.h"
#include "engine/Texture.h"

class ItemData;

namespace ItemIcons {
engine::TextureId Icon(const ItemData& item);
// The tint to draw it with: white for the item's own art, its rarity's colour for the plain badge.
engine::Color Tint(const ItemData& item);
} // namespace ItemIcons
