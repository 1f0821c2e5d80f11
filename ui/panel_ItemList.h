// panel_ItemList: the inventory's list, one panel_Item per stack, grouped by rarity with the rarest on top.
// Panels of stacks that ran out go back to a pool and are reused for the next new item.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class UiElement;
class UiText;
} // namespace engine
class panel_Item;

class panel_ItemList : public engine::Component {
public:
    static constexpr int Groups = 5;
    static constexpr int StartingPanels = 4;

    engine::UiElement* list = nullptr; // the column the rows stand in
    engine::UiText* noItemsText = nullptr;

    // The rarity group of an item: "common" 0, "rare" 1, "very rare" 2, "legendary" 3, anything else 4.
    static int GroupOf(const std::string& frequency);

    // Empties the list and makes the first pooled panels.
    void CreateList();
    void RefreshUI();

    // The shown panels from the top of the list down.
    std::vector<panel_Item*> ShownPanels() const;
    std::size_t PooledPanels() const { return freePanels.size(); }

private:
    panel_Item& MakePanel();
    panel_Item& TakePanel();

    std::vector<panel_Item*> freePanels;
    std::array<std::map<std::string, panel_Item*>, Groups> itemDisplays;
    int made = 0;
};
