// Inventory: the items the player owns, by type, with an event for every item added or removed and the save
// record.
#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/Event.h"
#include "progression/ItemStack.h"

struct InventoryEventArgs {
    std::string ItemType;
    bool IsAdded = false;
    InventoryEventArgs& SetArgs(const std::string& itemType, bool isAdded) {
        ItemType = itemType;
        IsAdded = isAdded;
        return *this;
    }
};

class Inventory {
public:
    static inline Event<const InventoryEventArgs&> InventoryEvent;

    // One entry per type held, each with a count of at least 1.
    static const std::map<std::string, ItemStack>& AllItemStacks() { return allItemStacks; }
    static std::int32_t GetCount(const std::string& itemType);
    // The number of items of every type together (the inventory tab's badge).
    static std::int32_t TotalCount();

    // One item; the stack and list forms repeat it once per item, so handlers see one event per item.
    static void Add(const std::string& item);
    static void Add(const ItemStack& items);
    static void Add(const std::vector<ItemStack>& items);
    // Removing a type not held does nothing and raises nothing.
    static void Remove(const std::string& item);
    static void Remove(const ItemStack& items);
    static void Remove(const std::vector<ItemStack>& items);

    static void ClearAll();
    static void Save(std::ostream& stream);
    // Replaces the stacks; raises no events.
    static void Load(std::istream& stream);

private:
    static inline std::map<std::string, ItemStack> allItemStacks;
    static inline InventoryEventArgs args;
};
