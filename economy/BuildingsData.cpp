/*
 * Turns the designers' JSON list into building records and answers lookups from a single shared
 * table. Parsing fills a separate table and checks each entry as it goes, so a fault throws before
 * the shared table is replaced and the old one stays in use. Lookups load the default file if
 * nothing has been loaded yet. They hand out pointers and references into the shared table, so
 * those should not be kept across a reload.
 */
#include "economy/BuildingsData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DataTable.h"
#include "core/DesignerData.h"
#include "core/TypedList.h"
#include "economy/ResourcesData.h"

namespace {
struct Table {
    // Tells a table that has been parsed from one never filled, so Init need not look at the list
    // itself.
    bool loaded = false;
    TypedList<Building::Data> list;
};
Table& TheTable() {
    static Table table;
    return table;
}

using DataTable::Fail;

// An absent field gives an empty list. A missing or mistyped "type" or "amount" throws a JSON
// exception, which Parse catches and reports with the entry's label.
std::vector<Stock> ReadStocks(const nlohmann::json& entry, const char* field, const std::string& source,
                              const std::string& label) {
    std::vector<Stock> stocks;
    for (const auto& s : entry.value(field, nlohmann::json::array())) {
        Stock stock(s.at("type").get<std::string>(), s.at("amount").get<double>());
        if (!ResourcesData::GetDataOriginal(stock.resource))
            Fail(source, label, fmt::format("{0} names \"{1}\", which is not a resource type", field, stock.resource));
        // The negated comparison also turns away NaN, for which every ordering test is false. Zero
        // and 1e12 themselves are accepted.
        if (!(stock.amount >= 0.0) || stock.amount > 1e12)
            Fail(source, label, fmt::format("{0} of \"{1}\" needs a non-negative amount", field, stock.resource));
        stocks.push_back(std::move(stock));
    }
    return stocks;
}

Table Parse(const std::string& text, const std::string& source) {
    const nlohmann::json list = DataTable::ParseList(text, source, "buildings");

    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        // Until a type is known the entry is named by its zero-based position, so the first is
        // "entry 0"; a readable type then replaces that in later messages.
        std::string label = fmt::format("entry {0}", position++);
        if (!entry.is_object()) Fail(source, label, "not an object");
        if (entry.contains("type") && entry["type"].is_string()) label = entry["type"].get<std::string>();
        Building::Data d;
        try {
            d.Type = entry.at("type").get<std::string>();
            d.Name = entry.at("name").get<std::string>();
            d.Description = entry.value("description", std::string());
            d.ResourceProcesses = ReadStocks(entry, "process", source, label);
            // A building without a cost would be free; one that is meant to be says so with [].
            if (!entry.contains("cost")) Fail(source, label, "has no cost (write \"cost\": [] for a free building)");
            d.ResourceCost = ReadStocks(entry, "cost", source, label);
            // The optional fields fall back to the defaults already in the record. Leaving out
            // "upgradeExcluded" therefore still excludes workers, while an explicit [] excludes
            // nothing.
            d.HasUpgrades = entry.value("hasUpgrades", d.HasUpgrades);
            d.FirstUpgradePercent = entry.value("firstUpgradePercent", d.FirstUpgradePercent);
            d.UpgradeFactor = entry.value("upgradeFactor", d.UpgradeFactor);
            d.CostExponentialFactor = entry.value("costExponentialFactor", d.CostExponentialFactor);
            d.UpgradeExcluded = entry.value("upgradeExcluded", d.UpgradeExcluded);
            // Tile and icon default to the type's name, so the type has to be read before them.
            d.Tile = entry.value("tile", d.Type);
            d.Icon = entry.value("icon", d.Type);
            d.canBuildOnType = entry.at("canBuildOn").get<std::vector<std::string>>();
            d.mustBuildOnFeature = entry.at("mustBuildOnFeature").get<std::vector<std::string>>();
            d.prerequisites = entry.value("prerequisites", std::vector<std::string>{});
            d.soundEffects = entry.value("sounds", std::vector<std::string>{});
            d.smokeEffect = entry.value("smoke", false);
        } catch (const nlohmann::json::exception& e) {
            Fail(source, label, fmt::format("missing or wrong field ({0})", e.what()));
        }
        if (d.Type.empty()) Fail(source, label, "empty type");
        // Buildings::CleanUpRemovedBuilding subtracts just the first process, so the revenue of a
        // second would remain after removal.
        if (d.ResourceProcesses.size() > 1)
            Fail(source, label, "declares more than one process (displays and removal use only the first)");
        if (d.canBuildOnType.empty()) Fail(source, label, "canBuildOn is empty: the building could stand nowhere");
        // Zero is allowed: an UpgradeFactor of 0 makes each upgrade add the same
        // FirstUpgradePercent of the base. Written as negations so that NaN fails as well.
        if (!(d.UpgradeFactor >= 0.0f) || !(d.FirstUpgradePercent >= 0.0f) || !(d.CostExponentialFactor >= 0.0f))
            Fail(source, label, "upgradeFactor, firstUpgradePercent and costExponentialFactor must not be negative");
        if (d.mustBuildOnFeature.empty())
            Fail(source, label, "mustBuildOnFeature is empty (use \"\" for a tile without a feature)");
        if (!table.list.Add(d.Type, std::move(d))) Fail(source, label, "the type is listed twice");
    }
    // Reached only when no entry has failed, so a table marked as loaded is complete.
    table.loaded = true;
    return table;
}
} // namespace

void BuildingsData::LoadFromText(const std::string& text, const std::string& sourceName) {
    TheTable() = Parse(text, sourceName);
}

void BuildingsData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(DataTable::ReadFile(file), file.string());
}

void BuildingsData::Init() {
    // A table loaded earlier from text or another file is kept, so replacing it before the first
    // lookup means the default file is not read.
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("buildings.json"));
}

const std::vector<Building::Data>& BuildingsData::BuildingTypes() {
    Init();
    return TheTable().list.Records();
}

const Building::Data* BuildingsData::GetData(const std::string& type) {
    Init();
    return TheTable().list.Find(type);
}
