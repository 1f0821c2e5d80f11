/*
 * Picks a chest picture and a fallback colour by level. The level has to be set before SetClosed
 * or SetOpen, as both index four-entry tables with it. SetClosed also dresses the reward panel,
 * which SetOpen leaves as it is.
 */
#include "ui/shell/ChestOpenSpriteSwapper.h"

#include "engine/ui/UiImage.h"
#include "ui/Config.h"
#include "ui/shell/InterfaceArt.h"
#include "ui/shell/ShellLook.h"

namespace {
// The chest's colour where there is no art for it: darker closed, lighter open.
engine::Color LevelColor(std::int32_t level, bool open) {
    engine::Color c{150, 104, 62, 255};
    if (level == 1) c = Config::ButtonBronze();
    if (level == 2) c = Config::ButtonSilver();
    if (level == 3) c = Config::ButtonGold();
    if (!open) return c;
    // Moves a channel halfway to 255, so it can't overflow: 150 becomes 202 and 255 stays.
    auto lift = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 2); };
    return {lift(c.r), lift(c.g), lift(c.b), 255};
}
} // namespace

void ChestOpenSpriteSwapper::Show(const std::string& name, bool open) {
    // Stored even without a chest image, so Picture still answers.
    picture = name;
    if (chestImage) ShellLook::ShowPicture(*chestImage, name, LevelColor(level, open));
}

void ChestOpenSpriteSwapper::SetClosed() {
    const std::string* closed[] = {&woodenChestClosed, &bronzeChestClosed, &silverChestClosed, &goldChestClosed};
    const std::string* panels[] = {&Config::PanelIndentedSprite(), &Config::PanelBronzeSprite(),
                                   &Config::PanelSilverSprite(), &Config::PanelGoldSprite()};
    if (level < 0 || level > 3) return;
    Show(*closed[level], false);
    if (rewardPanel) {
        InterfaceArt::Apply(*rewardPanel, *panels[level]);
    }
}

void ChestOpenSpriteSwapper::SetOpen() {
    const std::string* open[] = {&woodenChestOpen, &bronzeChestOpen, &silverChestOpen, &goldChestOpen};
    if (level < 0 || level > 3) return;
    Show(*open[level], true);
}
