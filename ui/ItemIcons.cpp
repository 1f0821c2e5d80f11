/*
 * Picks an item's texture by trying "icon/" plus its icon name, then the bare name, then a plain
 * circle, and picks the matching tint.
 */
#include "ui/ItemIcons.h"

#include "assets/UiArt.h"
#include "progression/ItemData.h"
#include "ui/Config.h"
#include "ui/shell/InterfaceArt.h"
#include "ui/shell/ShellArt.h"

namespace ItemIcons {

engine::TextureId Icon(const ItemData& item) {
    if (const engine::TextureId art = UiArt::Texture("icon/" + item.Icon())) return art;
    if (const engine::TextureId art = InterfaceArt::Texture(item.Icon())) return art;
    return ShellArt::Circle();
}

engine::Color Tint(const ItemData& item) {
    // These must stay the same lookups as in Icon, or real art would get a rarity colour.
    if (UiArt::Texture("icon/" + item.Icon()) || InterfaceArt::Texture(item.Icon())) return engine::Color::White();
    if (item.Frequency() == "rare") return Config::RareItemColor();
    if (item.Frequency() == "very rare") return Config::VeryRareItemColor();
    if (item.Frequency() == "legendary") return Config::LegendaryItemColor();
    return Config::ButtonBronze();
}

} // namespace ItemIcons
