/*
 * Loads the list of delays once and answers lookups by level. Each public read goes through Init,
 * which loads exploration.json on first use unless LoadFromText or LoadFromFile has already filled
 * the table. A level is simply the position in the list, starting at 0.
 */
#include "progression/ExplorationDelayData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DesignerData.h"
#include "progression/TableReader.h"

namespace {
struct Table {
    bool loaded = false;
    std::vector<std::int32_t> delays;
};
Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

void ExplorationDelayData::LoadFromText(const std::string& text, const std::string& sourceName) {
    const nlohmann::json list = TableReader::ParseList(text, sourceName, "exploreDelays");
    Table table;
    std::size_t level = 0;
    for (const auto& value : list) {
        // The bounds are tested on the 64-bit value, before it is narrowed to 32 bits below.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 86400)
            TableReader::Fail(sourceName, fmt::format("exploreDelays level {0}", level),
                              "a delay is a whole number of seconds from 0 to 86400");
        table.delays.push_back(value.get<std::int32_t>());
        ++level;
    }
    table.loaded = true;
    // Replaced only after the whole list has passed, so a rejected list leaves the earlier table
    // in place.
    TheTable() = std::move(table);
}

void ExplorationDelayData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(TableReader::ReadFile(file), file.string());
}

void ExplorationDelayData::Init() {
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("exploration.json"));
}

const std::vector<std::int32_t>& ExplorationDelayData::ExploreDelays() {
    Init();
    return TheTable().delays;
}

float ExplorationDelayData::GetDelay(std::int32_t level) {
    const auto& delays = ExploreDelays();
    if (level < 0 || static_cast<std::size_t>(level) >= delays.size()) return 0.0f;
    return static_cast<float>(delays[static_cast<std::size_t>(level)]);
}
