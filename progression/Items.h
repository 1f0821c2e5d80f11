// Items: the use actions of consumable items (the treasure map registers "map") and the item chosen for use.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "progression/ItemData.h"

class Items {
public:
    static void Add(const std::string& itemType, std::function<void()> useAction);
    // Shows the basic-item notification for a consumable with a use action; logs an error for any other item.
    static void Select(const std::string& itemType);
    static void OnUse();
    static void OnCancel();
    static void OnClose();

    static const ItemData* SelectedItem() { return selectedItem; }
    static void ClearAll();

private:
    static inline std::map<std::string, std::function<void()>> useFunctions;
    static inline const ItemData* selectedItem = nullptr;
};
