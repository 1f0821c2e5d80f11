/*
 * Ties researches to perpetual resource modifiers read from JSON, and puts the modifiers of one
 * research into the resource pool on request. Parse builds a separate table and checks its entries
 * against the research and resource data. The shared table is assigned only after Parse has
 * returned, so an exception on the way leaves the earlier contents in place. Both lookups call
 * Init first, which reads the default file unless an earlier load has already filled the table.
 */
#include "progression/EfficiencyResearchesData.h"

#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "core/TypedList.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"
#include "progression/ResearchesData.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    // Set even when the text has no list, so Init can tell an empty table from one not loaded yet
    // and does not read the file again.
    bool loaded = false;
    TypedList<EfficiencyResearch> list;
};
Table& TheTable() {
    static Table table;
    return table;
}

Table Parse(const std::string& text, const std::string& source) {
    using TableReader::Fail;
    const nlohmann::json root = TableReader::ParseObject(text, source);
    Table table;
    table.loaded = true;
    if (!root.contains("efficiencyResearches")) return table;
    if (!root["efficiencyResearches"].is_array()) Fail(source, "file", "\"efficiencyResearches\" must be a list");
    std::size_t position = 0;
    for (const auto& entry : root["efficiencyResearches"]) {
        // Errors name the entry by its index, counted from 0, until the research name has been
        // read, and by that name afterwards.
        std::string label = fmt::format("efficiency entry {0}", position++);
        if (!entry.is_object()) Fail(source, label, "not an object");
        EfficiencyResearch e;
        try {
            e.research = entry.at("research").get<std::string>();
            label = "efficiency research " + e.research;
            e.resources = entry.at("resources").get<std::vector<std::string>>();
        } catch (const nlohmann::json::exception& ex) {
            Fail(source, label, fmt::format("missing or wrong field ({0})", ex.what()));
        }
        if (!ResearchesData::GetData(e.research))
            Fail(source, label, fmt::format("\"{0}\" is not a research type", e.research));
        for (const std::string& r : e.resources)
            if (!ResourcesData::GetDataOriginal(r))
                Fail(source, label, fmt::format("\"{0}\" is not a resource type", r));
        if (!entry.contains("modifiers") || !entry["modifiers"].is_array())
            Fail(source, label, "needs a \"modifiers\" list");
        for (const auto& m : entry["modifiers"]) {
            ResourceModifier modifier = TableReader::ReadModifier(m, source, label);
            if (!modifier.perpetual) Fail(source, label, "research modifiers must be perpetual");
            e.modifiers.push_back(std::move(modifier));
        }
        if (!table.list.Add(e.research, std::move(e))) Fail(source, label, "research listed twice");
    }
    return table;
}
} // namespace

void EfficiencyResearchesData::LoadFromText(const std::string& text, const std::string& sourceName) {
    TheTable() = Parse(text, sourceName);
}

void EfficiencyResearchesData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void EfficiencyResearchesData::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("researches.json"));
}

const std::vector<EfficiencyResearch>& EfficiencyResearchesData::EfficiencyModifiers() {
    Init();
    // The reference leads into the shared table, so a later load changes what it shows.
    return TheTable().list.Records();
}

const EfficiencyResearch* EfficiencyResearchesData::GetData(const std::string& research) {
    Init();
    return TheTable().list.Find(research);
}

void EfficiencyResearchesData::ApplyEfficiencyResearch(const std::string& research) {
    const EfficiencyResearch* data = GetData(research);
    if (!data) return;
    bool applied = false;
    // Resources and modifiers pair up by index and the loop ends with the shorter list: three
    // resources with two modifiers give two applications.
    for (std::size_t i = 0; i < data->modifiers.size() && i < data->resources.size(); ++i) {
        if (!ResourcesData::GetDataOriginal(data->resources[i])) continue;
        // A copy per application: the pool tells modifiers apart by identity, and the table stays untouched.
        ResourcePool::Modifiers().ApplyModifier(data->resources[i],
                                                std::make_shared<ResourceModifier>(data->modifiers[i]));
        applied = true;
    }
    // One rebuild covers the modifiers applied above; it is skipped when there were none.
    if (applied) ResourcePool::Rebuild();
}
