/*
 * Loads the table of resource definitions from JSON, checks it as a whole and serves lookups on
 * it. The original definitions live in one table that is read on first use, while ResourceList and
 * GetData go to the current pool's modifiers for the modified ones. Parsing fills a separate
 * table, which replaces the live one only after every check has finished.
 */
#include "economy/ResourcesData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DataTable.h"
#include "core/DesignerData.h"
#include "core/TypedList.h"
#include "economy/ResourcePool.h"

namespace {
struct Table {
    bool loaded = false;
    TypedList<Resource> list;
};
Table& TheTable() {
    static Table table;
    return table;
}

using DataTable::Fail;

// Depth-first walk of the component graph; a grey node met again closes a cycle.
void CheckNoCycle(const Table& table, std::size_t at, std::vector<int>& state, const std::string& source) {
    // State 0 is unvisited, 1 is on the current path and 2 is finished. A component shared by two
    // recipes is met again as 2, which is no cycle.
    state[at] = 1;
    for (const Stock& component : table.list[at].Components) {
        const std::size_t next = table.list.IndexOf(component.resource);
        if (state[next] == 1)
            Fail(source, table.list[at].Type,
                 fmt::format("component \"{0}\" leads back to \"{1}\" (resources must not be their own components)",
                             component.resource, table.list[next].Type));
        if (state[next] == 0) CheckNoCycle(table, next, state, source);
    }
    state[at] = 2;
}

Table Parse(const std::string& text, const std::string& source) {
    const nlohmann::json list = DataTable::ParseList(text, source, "resources");

    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        // The position names the entry in errors while its type is not yet known to be readable.
        const std::string label = fmt::format("entry {0}", position++);
        if (!entry.is_object()) Fail(source, label, "not an object");
        Resource r;
        try {
            r.Type = entry.at("type").get<std::string>();
            r.DisplayName = entry.at("name").get<std::string>();
            // Without an icon, the type name serves as the sprite name.
            r.Sprite = entry.value("icon", r.Type);
            r.Value = entry.at("value").get<float>();
            for (const auto& c : entry.value("components", nlohmann::json::array()))
                r.Components.emplace_back(c.at("type").get<std::string>(), c.at("amount").get<double>());
        } catch (const nlohmann::json::exception& e) {
            Fail(source, entry.contains("type") && entry["type"].is_string() ? entry["type"].get<std::string>() : label,
                 fmt::format("missing or wrong field ({0})", e.what()));
        }
        if (r.Type.empty()) Fail(source, label, "empty type");
        if (!table.list.Add(r.Type, std::move(r))) Fail(source, r.Type, "type defined twice");
    }
    if (table.list.size() > static_cast<std::size_t>(ResourcesData::MaxResources))
        Fail(source, "file",
             fmt::format("{0} resources, at most {1} allowed", table.list.size(), ResourcesData::MaxResources));
    // Runs after all entries are read, so a recipe may name a resource defined further down. The
    // cycle walk needs this done first, as it uses the index of each component without checking
    // it.
    for (const Resource& r : table.list) {
        for (const Stock& c : r.Components) {
            if (!table.list.Contains(c.resource))
                Fail(source, r.Type, fmt::format("component \"{0}\" is not a resource type", c.resource));
            // Written as a negation so that NaN is refused as well; exactly 1e9 is still allowed.
            if (!(c.amount > 0.0) || c.amount > 1e9)
                Fail(source, r.Type, fmt::format("component \"{0}\" needs a positive amount", c.resource));
        }
    }
    // Starting from every unvisited resource also covers parts of the graph not connected to the
    // first one.
    std::vector<int> state(table.list.size(), 0);
    for (std::size_t i = 0; i < table.list.size(); ++i)
        if (state[i] == 0) CheckNoCycle(table, i, state, source);
    table.loaded = true;
    return table;
}
} // namespace

// Replaces the whole table, so pointers obtained earlier from GetDataOriginal must not be used
// after a reload.
void ResourcesData::LoadFromText(const std::string& text, const std::string& sourceName) {
    TheTable() = Parse(text, sourceName);
}

void ResourcesData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(DataTable::ReadFile(file), file.string());
}

bool ResourcesData::IsLoaded() { return TheTable().loaded; }

// An earlier explicit load is kept; the designer file is read only when nothing has been loaded.
void ResourcesData::EnsureLoaded() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("resources.json"));
}

const std::vector<Resource>& ResourcesData::ResourceListOriginal() {
    EnsureLoaded();
    return TheTable().list.Records();
}

const Resource* ResourcesData::GetDataOriginal(const std::string& type) {
    EnsureLoaded();
    return TheTable().list.Find(type);
}

// These resources belong to the pool's current modifiers, so the pointers are valid only as long
// as that data stays installed.
const std::vector<Resource*>& ResourcesData::ResourceList() { return ResourcePool::Modifiers().ModResourceList(); }

// An empty name gives null, so callers that may pass one must check the result.
Resource* ResourcesData::GetData(const std::string& type) {
    if (type.empty()) return nullptr;
    return ResourcePool::Modifiers().ModResourcesByType().at(type);
}
