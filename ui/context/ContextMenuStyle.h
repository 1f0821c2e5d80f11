// ContextMenuStyle: the sizes and colours the tile context menu's panels share.
#pragma once
#include "engine/Color.h"

namespace ContextMenuStyle {

constexpr float HeaderHeight = 130.0f;
constexpr engine::Color PanelColor{250, 244, 230, 255};
constexpr engine::Color CardColor{236, 226, 204, 255};
constexpr engine::Color TitleColor{52, 44, 36, 255};
constexpr engine::Color TextColor{70, 60, 50, 255};
constexpr engine::Color MutedColor{130, 118, 104, 255};
constexpr engine::Color HarvestColor{242, 193, 78, 255};
constexpr engine::Color CloseColor{196, 186, 170, 255};

} // namespace ContextMenuStyle
