/*
 * Fills one row from an item type and uses that item when the row is pressed. SetItemType writes
 * the parts that depend on the type and ends in Refresh, which rewrites only the count and whether
 * the row can be pressed, so a changed count needs Refresh alone. Widget pointers are tested
 * before use, so a row with some of them unset still works.
 */
#include "ui/panel_Item.h"

#include <fmt/format.h>

#include "audio/AudioUI.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/Inventory.h"
#include "progression/Items.h"
#include "progression/ItemsData.h"
#include "ui/Config.h"
#include "ui/ItemIcons.h"
#include "ui/menus/MenuSheet.h"

namespace {
struct RarityLook {
    engine::Color panel;
    engine::Color label;
};
// Matches the exact lower-case label; any other text, an empty one included, gets the common look.
RarityLook LookOf(const std::string& frequency) {
    if (frequency == "rare") return {Config::RareItemColor(), Config::RareItemTextColor()};
    if (frequency == "very rare") return {Config::VeryRareItemColor(), Config::VeryRareItemTextColor()};
    if (frequency == "legendary") return {Config::LegendaryItemColor(), Config::LegendaryItemTextColor()};
    return {Config::CommonItemColor(), Config::CommonItemTextColor()};
}

// Changes only a first letter from a to z: "very rare" becomes "Very rare".
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
} // namespace

void panel_Item::SetItemType(const std::string& type) {
    itemType = type;
    const ItemData* item = ItemsData::GetData(type);
    // The type is already stored here, but for an unknown one the widgets keep what they showed
    // before, the count included.
    if (!item) return;
    const RarityLook look = LookOf(item->Frequency());
    if (button) button->color = look.panel;
    if (itemImage) {
        itemImage->texture = ItemIcons::Icon(*item);
        itemImage->color = ItemIcons::Tint(*item);
    }
    if (itemName) itemName->text = item->Name();
    if (itemFrequency) {
        itemFrequency->text = Capitalised(item->Frequency());
        itemFrequency->color = look.label;
    }
    Refresh();
}

void panel_Item::Refresh() {
    const std::int32_t count = Inventory::GetCount(itemType);
    if (itemCount) itemCount->text = fmt::format("x{0}", count);
    if (button) button->interactable = count > 0;
}

void panel_Item::SelectItem() {
    // Checks the stock again at the press, because the button's state dates from the last Refresh.
    if (Inventory::GetCount(itemType) <= 0) return;
    AudioUI::PlaySelect();
    ItemsData::Use(itemType);
}
