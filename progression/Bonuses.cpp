/*
 * Keeps the modifier of each bonus item, read from JSON, and applies copies of it to resources.
 * The table loads at the first lookup, and a load replaces it only after each entry has been
 * checked. Using an item has two steps: Use shows the prompt and holds input until it closes,
 * while ApplyItemBonus does the actual change. OfferedResources and CanApplyTo supply the choices
 * for the step between.
 */
#include "progression/Bonuses.h"

#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "core/GameInterface.h"
#include "core/Prompt.h"
#include "core/TypedList.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "progression/ItemsData.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    // A separate flag, because a valid file may hold an empty list, which must not be read again
    // at each lookup.
    bool loaded = false;
    TypedList<ResourceModifier> list;
};
Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

void Bonuses::LoadFromText(const std::string& text, const std::string& sourceName) {
    using TableReader::Fail;
    const nlohmann::json list = TableReader::ParseList(text, sourceName, "bonuses");
    // Filled aside and moved into place at the end, so an entry that fails leaves the table in use
    // as it was.
    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        const std::string label = TableReader::Label(entry, position++);
        if (!entry.is_object()) Fail(sourceName, label, "not an object");
        ResourceModifier m = TableReader::ReadModifier(entry, sourceName, label);
        const ItemData* item = ItemsData::GetData(m.type);
        if (!item || item->ItemClass() != ItemData::Classification::Bonus)
            Fail(sourceName, label, fmt::format("\"{0}\" is not an item of class \"bonus\"", m.type));
        if (!table.list.Add(m.type, std::move(m))) Fail(sourceName, label, "type listed twice");
    }
    table.loaded = true;
    // Modifier pointers obtained before a reload must not be kept past this point.
    TheTable() = std::move(table);
}

void Bonuses::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void Bonuses::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("bonuses.json"));
}

const std::vector<ResourceModifier>& Bonuses::BonusList() {
    Init();
    return TheTable().list.Records();
}

const ResourceModifier* Bonuses::GetItemBonusModifier(const std::string& itemType) {
    Init();
    return TheTable().list.Find(itemType);
}

void Bonuses::Use(const std::string& itemType) {
    const ItemData* item = ItemsData::GetData(itemType);
    if (!item || item->ItemClass() != ItemData::Classification::Bonus) return;
    Prompt* notification = GameInterface::Current().ShowBonus(*item);
    // Without a prompt no OnClose would ever run, so input must not be held here.
    if (!notification) return;
    notification->OnClose = [] { GameInterface::Current().ReleaseInput(); };
    GameInterface::Current().HoldInput();
}

void Bonuses::ApplyItemBonus(const std::string& resource, const std::string& itemType) {
    const ResourceModifier* modifier = GetItemBonusModifier(itemType);
    if (!modifier || !ResourcesData::GetDataOriginal(resource)) return;
    // Each use applies its own copy: the pool tells modifiers apart by identity, and the table stays
    // untouched.
    ResourcePool::Modifiers().ApplyModifier(resource, std::make_shared<ResourceModifier>(*modifier));
    ResourcePool::Rebuild();
}

std::vector<std::string> Bonuses::OfferedResources() {
    std::vector<std::string> offered;
    const auto& list = ResourcesData::ResourceListOriginal();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->Type != "workers") offered.push_back(it->Type);
    return offered;
}

bool Bonuses::CanApplyTo(const std::string& resource, const std::string& itemType) {
    if (!ResourcePool::Contains(resource)) return false;
    const ResourceModifier* modifier = GetItemBonusModifier(itemType);
    // A nonzero efficiencyBonus selects the component test. Anything else, including an item type
    // with no modifier, is judged by revenue capacity below.
    if (modifier && modifier->efficiencyBonus != 0.0f) {
        const Resource* definition = ResourcesData::GetDataOriginal(resource);
        return definition && !definition->Components.empty();
    }
    return ResourcePool::RevenuesCapacity()[resource] >= 1;
}
