/*
 * Reads the tech tree from JSON into one shared table, loaded on first access and kept in list
 * order. Parse works in two passes: the first reads each entry and rejects duplicates, the second
 * checks that prerequisites exist and stand earlier. The result is assigned to the shared table
 * after both succeed, so an error keeps the old tree.
 */
#include "progression/ResearchesData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "core/TypedList.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    // Set at the end of a successful parse, and tested by Init to avoid reading the file twice.
    bool loaded = false;
    TypedList<Research> list;
};
Table& TheTable() {
    static Table table;
    return table;
}

Table Parse(const std::string& text, const std::string& source) {
    using TableReader::Fail;
    const nlohmann::json list = TableReader::ParseList(text, source, "researches");
    Table table;
    std::size_t position = 0;
    for (const auto& entry : list) {
        const std::string label = TableReader::Label(entry, position++);
        if (!entry.is_object()) Fail(source, label, "not an object");
        Research r;
        try {
            r.type = entry.at("type").get<std::string>();
            r.name = entry.at("name").get<std::string>();
            r.description = entry.value("description", std::string());
            // The icon falls back to the type, so type has to be read before this line.
            r.icon = entry.value("icon", r.type);
            r.prerequisites = entry.value("prerequisites", std::vector<std::string>{});
        } catch (const nlohmann::json::exception& e) {
            Fail(source, label, fmt::format("missing or wrong field ({0})", e.what()));
        }
        // Stands outside the try block and is given the source and label for its own error
        // reports.
        r.cost = TableReader::ReadStocks(entry, "cost", source, label);
        if (r.type.empty()) Fail(source, label, "empty type");
        if (!table.list.Add(r.type, std::move(r))) Fail(source, label, "type listed twice");
    }
    // Prerequisites come earlier in the tree, which also keeps the tree free of cycles.
    for (std::size_t i = 0; i < table.list.size(); ++i)
        for (const std::string& p : table.list[i].prerequisites) {
            // Checked before the position test, which needs a type that is in the list.
            if (!table.list.Contains(p))
                Fail(source, table.list[i].type, fmt::format("prerequisite \"{0}\" is not a research type", p));
            // The prerequisite's index must be strictly smaller. For entry 3, a prerequisite at 1
            // passes and one at 5 fails; an entry naming itself fails too, since 3 >= 3.
            if (table.list.IndexOf(p) >= i)
                Fail(source, table.list[i].type, fmt::format("prerequisite \"{0}\" must come earlier in the list", p));
        }
    table.loaded = true;
    return table;
}
} // namespace

void ResearchesData::LoadFromText(const std::string& text, const std::string& sourceName) {
    TheTable() = Parse(text, sourceName);
}

void ResearchesData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void ResearchesData::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("researches.json"));
}

// The reference leads into the shared table, so records taken from it must not be kept across a
// later load.
const std::vector<Research>& ResearchesData::ResearchList() {
    Init();
    return TheTable().list.Records();
}

const Research* ResearchesData::GetData(const std::string& type) {
    Init();
    return TheTable().list.Find(type);
}
