// ItemsData: the designers' item definitions by type, and the use of an item by its classification.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "progression/ItemData.h"

class ItemsData {
public:
    static const std::vector<ItemData>& ItemTypes();
    static const std::map<std::string, const ItemData*>& ItemsByType();
    // None for an unknown type.
    static const ItemData* GetData(const std::string& itemType);

    // Uses an owned item: chests are offered, bonuses ask for a resource, consumables are selected.
    static void Use(const std::string& itemType);

    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "items.json");
    static void Init();
};
