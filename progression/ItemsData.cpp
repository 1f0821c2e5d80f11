/*
 * Parses the item list, checks it and keeps it both in file order and indexed by type. Reads go
 * through Init, which loads items.json on first use. Use looks an item up and passes it to Chests,
 * Bonuses or Items by its class, and ignores an unknown type.
 */
#include "progression/ItemsData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "progression/Bonuses.h"
#include "progression/Chests.h"
#include "progression/Items.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    bool loaded = false;
    std::vector<ItemData> list;
    // Points into list, so the two must be filled and replaced together.
    std::map<std::string, const ItemData*> byType;
};
Table& TheTable() {
    static Table table;
    return table;
}

ItemData::Classification ParseClass(const std::string& text, const std::string& source, const std::string& label) {
    if (text == "chest") return ItemData::Classification::Chest;
    if (text == "bonus") return ItemData::Classification::Bonus;
    if (text == "basic") return ItemData::Classification::Basic;
    // There is no return after this call, so Fail must not return.
    TableReader::Fail(source, label, fmt::format("itemClass \"{0}\" is none of \"chest\", \"bonus\", \"basic\"", text));
}
} // namespace

void ItemsData::LoadFromText(const std::string& text, const std::string& sourceName) {
    using TableReader::Fail;
    const nlohmann::json list = TableReader::ParseList(text, sourceName, "items");
    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        const std::string label = TableReader::Label(entry, position++);
        if (!entry.is_object()) Fail(sourceName, label, "not an object");
        ItemData d;
        std::string itemClass;
        try {
            d.type = entry.at("type").get<std::string>();
            d.name = entry.at("name").get<std::string>();
            // The icon is optional and falls back to the type, which therefore has to be read
            // first.
            d.icon = entry.value("icon", d.type);
            d.frequency = entry.at("frequency").get<std::string>();
            d.frequencyInt = entry.at("frequencyInt").get<std::int32_t>();
            itemClass = entry.at("itemClass").get<std::string>();
        } catch (const nlohmann::json::exception& e) {
            Fail(sourceName, label, fmt::format("missing or wrong field ({0})", e.what()));
        }
        d.itemClass = ParseClass(itemClass, sourceName, label);
        if (d.type.empty()) Fail(sourceName, label, "empty type");
        if (d.frequencyInt < 0 || d.frequencyInt > 3) Fail(sourceName, label, "frequencyInt must be 0 to 3");
        // Fails when just one side is true: a type without a chest level but of class "chest", or
        // a chest type such as "chest1" of class "basic".
        if (Chests::LevelOf(d.type).has_value() != (d.itemClass == ItemData::Classification::Chest))
            Fail(sourceName, label, "the chest items are exactly \"chest1\" to \"chest4\", of class \"chest\"");
        for (const ItemData& other : table.list)
            if (other.type == d.type) Fail(sourceName, label, "type listed twice");
        table.list.push_back(std::move(d));
    }
    // Indexed only once the list is complete, because push_back may move the elements and leave
    // earlier pointers dangling.
    for (const ItemData& d : table.list) table.byType.emplace(d.type, &d);
    table.loaded = true;
    // Moving the vector hands over its storage, so the pointers in byType still hold. Pointers
    // handed out from the previous table do not outlive this line.
    TheTable() = std::move(table);
}

void ItemsData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void ItemsData::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("items.json"));
}

const std::vector<ItemData>& ItemsData::ItemTypes() {
    Init();
    return TheTable().list;
}

const std::map<std::string, const ItemData*>& ItemsData::ItemsByType() {
    Init();
    return TheTable().byType;
}

const ItemData* ItemsData::GetData(const std::string& itemType) {
    const auto& byType = ItemsByType();
    auto it = byType.find(itemType);
    return it == byType.end() ? nullptr : it->second;
}

void ItemsData::Use(const std::string& itemType) {
    const ItemData* item = GetData(itemType);
    if (!item) return;
    switch (item->ItemClass()) {
    case ItemData::Classification::Chest: Chests::Use(itemType); break;
    case ItemData::Classification::Bonus: Bonuses::Use(itemType); break;
    case ItemData::Classification::Basic: Items::Select(itemType); break;
    }
}
