// ContextMenuStyle: the sizes and colours the tile context menu's panels share.
#pragma once
#include "ui/Palette.h"

namespace ContextMenuStyle {

constexpr float HeaderHeight = 130.0f;
constexpr engine::Color PanelColor = Palette::Paper;
constexpr engine::Color CardColor = Palette::PaperShade;
constexpr engine::Color TitleColor = Palette::Ink;
constexpr engine::Color TextColor = Palette::BodyInk;
constexpr engine::Color MutedColor = Palette::MutedInk;
constexpr engine::Color HarvestColor = Palette::Gold;
constexpr engine::Color CloseColor = Palette::PaperEdge;

} // namespace ContextMenuStyle
