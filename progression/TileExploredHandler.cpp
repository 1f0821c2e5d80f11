/*
 * Rewards the exploring of a tile with an item, taken either from a treasure mark on it or from a
 * random roll against a table of chances. The table is read from JSON on first use, checked
 * against the item and research data, and kept in one static instance. SetDoExploreRewards
 * connects OnExplore to the exploration event; OnExplore picks the item, adds it to the inventory
 * and shows the pickup at the tile's screen point.
 */
#include "progression/TileExploredHandler.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "core/GameInterface.h"
#include "engine/RandomSource.h"
#include "map/Map.h"
#include "map/MapTile.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "progression/Researches.h"
#include "progression/ResearchesData.h"
#include "progression/TableReader.h"
#include "progression/TreasureMaps.h"

namespace {
struct Table {
    // Kept apart from the list so that a table read with no entries still counts as loaded.
    bool loaded = false;
    std::vector<ItemFindChance> list;
};
Table& TheTable() {
    static Table table;
    return table;
}
// Only the address is used, as the key under which the event handler is added and removed.
int handlerOwner = 0;
} // namespace

void TileExploredHandler::LoadFromText(const std::string& text, const std::string& sourceName) {
    using TableReader::Fail;
    const nlohmann::json list = TableReader::ParseList(text, sourceName, "itemFindChances");
    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        std::string label = fmt::format("itemFindChances entry {0}", position++);
        if (!entry.is_object()) Fail(sourceName, label, "not an object");
        ItemFindChance chance;
        try {
            chance.ItemType = entry.value("ItemType", chance.ItemType);
            chance.FindChance = entry.value("FindChance", chance.FindChance);
            chance.Prerequsite = entry.value("Prerequsite", chance.Prerequsite);
        } catch (const nlohmann::json::exception& e) {
            Fail(sourceName, label, fmt::format("wrong field ({0})", e.what()));
        }
        // From here on messages name the item as well as the position, which counts from 0.
        label += " (" + chance.ItemType + ")";
        if (!ItemsData::GetData(chance.ItemType))
            Fail(sourceName, label, fmt::format("\"{0}\" is not an item type", chance.ItemType));
        if (chance.FindChance < 0 || chance.FindChance > 1000)
            Fail(sourceName, label, "FindChance is per mille, 0 to 1000");
        if (!chance.Prerequsite.empty() && !ResearchesData::GetData(chance.Prerequsite))
            Fail(sourceName, label, fmt::format("Prerequsite \"{0}\" is not a research type", chance.Prerequsite));
        table.list.push_back(std::move(chance));
    }
    table.loaded = true;
    // The entries are gathered in a local table and replace the shared one only after the last has
    // passed, so a load that fails midway leaves the earlier table in use.
    TheTable() = std::move(table);
}

void TileExploredHandler::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void TileExploredHandler::Init() {
    // A table already supplied through LoadFromText is kept, and the file is then not read.
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("exploration.json"));
}

const std::vector<ItemFindChance>& TileExploredHandler::ItemProbabilities() {
    Init();
    return TheTable().list;
}

void TileExploredHandler::SetDoExploreRewards(bool value) {
    doExploreRewards = value;
    // Removing first makes a repeated true leave one handler instead of two, which would reward
    // each tile twice.
    Exploration::ExploreEvent.Remove(&handlerOwner);
    if (value) Exploration::ExploreEvent.Add(&handlerOwner, [](const ExploreEventArgs& args) { OnExplore(args); });
}

std::int32_t TileExploredHandler::EffectiveChance(std::int32_t findChance) {
    // Tested before the lesser research so the two do not multiply: a chance of 100 becomes 200,
    // not 300.
    if (Researches::IsComplete("sharp eye 2")) return findChance * 2;
    // The default rounding mode sends halves to the even neighbour: 37.5 -> 38, 22.5 -> 22.
    if (Researches::IsComplete("sharp eye")) return static_cast<std::int32_t>(std::nearbyint(findChance * 1.5));
    return findChance;
}

// Lays the chances end to end and returns the entry whose stretch holds the roll. With chances 30
// and 50, rolls 0 to 29 find the first, 30 to 79 the second and 80 upwards nothing. An entry whose
// research is incomplete takes up no stretch, so those after it move down. Table order matters
// once the sum passes 1000, because later entries are then out of reach.
std::optional<std::string> TileExploredHandler::FindItem(int roll) {
    std::int32_t sum = 0;
    for (const ItemFindChance& entry : ItemProbabilities()) {
        if (!entry.Prerequsite.empty() && !Researches::IsComplete(entry.Prerequsite)) continue;
        sum += EffectiveChance(entry.FindChance);
        if (roll < sum) return entry.ItemType;
    }
    return std::nullopt;
}

Vec2 TileExploredHandler::ScreenPoint(GridPos position) { return GameInterface::Current().ScreenPointOf(position); }

void TileExploredHandler::OnExplore(const ExploreEventArgs& args) {
    // Making a tile unexplored again finds nothing.
    if (!args.Explored) return;
    if (!Map::GetMapTile(args.Position)) return;
    // Refreshes every mark, not just this one, since exploring a tile can change whether others
    // are explorable.
    TreasureMaps::UpdateTileMarkers();
    std::optional<std::string> found;
    // A mark replaces the roll, so a marked tile yields the chest alone. It is removed before the
    // reward is given and cannot pay out again.
    if (TreasureMaps::IsMarked(args.Position)) {
        TreasureMaps::UnmarkTile(args.Position);
        found = "chest4";
    } else {
        found = FindItem(engine::RandomSource::Range(0, 1000));
    }
    if (!found) return;
    const ItemData* item = ItemsData::GetData(*found);
    if (!item) return;
    const Vec2 screen = ScreenPoint(args.Position);
    Inventory::Add(item->Type());
    GameInterface::Current().ShowItemPickup(*item, screen);
}
