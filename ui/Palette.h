// Palette: the colours every panel of the interface is drawn in, paper and ink with the sea's blues, so that
// the messages, the tile menu and the game menus read as one book. The look helpers (ShellLook, MenuSheet,
// ContextMenuStyle) name their roles after these.
#pragma once
#include "engine/Color.h"

namespace Palette {

constexpr engine::Color Ink{52, 46, 38, 255};
constexpr engine::Color BodyInk{70, 60, 50, 255};
constexpr engine::Color SoftInk{112, 100, 84, 255};
constexpr engine::Color MutedInk{130, 118, 104, 255};
constexpr engine::Color Paper{250, 243, 228, 255};
constexpr engine::Color PaperShade{236, 224, 200, 255};
constexpr engine::Color PaperEdge{196, 186, 170, 255};
constexpr engine::Color Gold{242, 193, 78, 255};
constexpr engine::Color DeepSea{22, 60, 78, 244};
constexpr engine::Color SeaEdge{92, 152, 170, 255};
constexpr engine::Color Sea{38, 94, 114, 255};
constexpr engine::Color Alert{214, 69, 65, 255};
constexpr engine::Color Faded{150, 136, 116, 255};

} // namespace Palette
