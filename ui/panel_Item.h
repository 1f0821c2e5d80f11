// panel_Item: one stack of the inventory: the item's picture, name, rarity and count, pressed to use it.
#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
} // namespace engine

class panel_Item : public engine::Component {
public:
    engine::UiButton* button = nullptr; // the row itself
    engine::UiImage* itemImage = nullptr;
    engine::UiText* itemName = nullptr;
    engine::UiText* itemFrequency = nullptr;
    engine::UiText* itemCount = nullptr;

    const std::string& ItemType() const { return itemType; }
    // Shows the item's picture, name and rarity in its rarity's look, then its count.
    void SetItemType(const std::string& type);
    // "x{0}"; the row takes presses only while the count is above 0.
    void Refresh();
    // Uses the item (a chest opens, a bonus asks for its resource, a map shows its treasure).
    void SelectItem();

private:
    std::string itemType;
};
