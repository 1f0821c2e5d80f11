/*
 * Keeps the owned items in one map and reports each single change through InventoryEvent. The
 * stack and list forms of Add and Remove all end in the single-item forms, so the map and the
 * event are handled in one place. Save and Load work on the map alone.
 */
#include "progression/Inventory.h"

#include "persistence/Serializer.h"

using Corvex::Serialization::Serializer;

void ItemStack::WriteTo(std::ostream& stream, const ItemStack& item) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, item.type);
    Serializer::Serialize(stream, item.count);
}

ItemStack ItemStack::ReadFrom(std::istream& stream) {
    auto lock = Serializer::Lock();
    std::string type = Serializer::DeserializeToString(stream).value_or("");
    // Read into a variable of its own after the type, because the order in which constructor
    // arguments are evaluated is not fixed. A negative count becomes 0 in the constructor.
    const std::int32_t count = Serializer::DeserializeToInt(stream);
    return ItemStack(std::move(type), count);
}

std::int32_t Inventory::GetCount(const std::string& itemType) {
    auto it = allItemStacks.find(itemType);
    return it == allItemStacks.end() ? 0 : it->second.Count();
}

std::int32_t Inventory::TotalCount() {
    // Summed in 64 bits and then capped: two stacks of 2000000000 give 2147483647 instead of
    // overflowing.
    std::int64_t total = 0;
    for (const auto& [type, stack] : allItemStacks) total += stack.Count();
    return total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
}

void Inventory::Add(const std::string& item) {
    auto it = allItemStacks.find(item);
    if (it != allItemStacks.end())
        ++it->second;
    else
        allItemStacks.emplace(item, ItemStack(item, 1));
    // Raised after the map has changed, so a handler that calls GetCount sees the new number. The
    // args object is shared by every event and is overwritten by the next one.
    if (InventoryEvent.HasHandlers()) InventoryEvent.Raise(args.SetArgs(item, true));
}

void Inventory::Add(const ItemStack& items) {
    for (std::int32_t i = 0; i < items.Count(); ++i) Add(items.Type());
}

void Inventory::Add(const std::vector<ItemStack>& items) {
    for (const ItemStack& stack : items) Add(stack);
}

void Inventory::Remove(const std::string& item) {
    auto it = allItemStacks.find(item);
    if (it == allItemStacks.end()) return;
    --it->second;
    // An empty stack is erased, so that a type no longer held has no entry.
    if (it->second.Count() == 0) allItemStacks.erase(it);
    if (InventoryEvent.HasHandlers()) InventoryEvent.Raise(args.SetArgs(item, false));
}

void Inventory::Remove(const ItemStack& items) {
    for (std::int32_t i = 0; i < items.Count(); ++i) Remove(items.Type());
}

void Inventory::Remove(const std::vector<ItemStack>& items) {
    for (const ItemStack& stack : items) Remove(stack);
}

void Inventory::ClearAll() {
    allItemStacks.clear();
    InventoryEvent.Clear();
}

void Inventory::Save(std::ostream& stream) {
    Serializer::SerializeDictionary(stream, allItemStacks, Serializer::Write{}, &ItemStack::WriteTo);
}

void Inventory::Load(std::istream& stream) {
    auto stacks = Serializer::DeserializeToDict(stream, &Serializer::DeserializeToString, &ItemStack::ReadFrom);
    std::map<std::string, ItemStack> table;
    // A result without a value gives an empty inventory, and for a repeated key the first stack is
    // kept.
    if (stacks)
        for (auto& [key, stack] : *stacks) table.emplace(key.value_or(""), std::move(stack));
    allItemStacks = std::move(table);
}
