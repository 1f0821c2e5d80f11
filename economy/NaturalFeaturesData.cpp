/*
 * Reads the feature list on first use and serves it in file order or by type. Load parses the file
 * into plain records, and Fill checks them and builds the shared table; SetAll hands its records
 * straight to Fill. Both readers call EnsureLoaded first, so the file is read only while no table
 * is in place.
 */
#include "economy/NaturalFeaturesData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "core/DataTable.h"
#include "core/DesignerData.h"

namespace {
struct Table {
    bool loaded = false;
    std::vector<std::shared_ptr<const NaturalFeature>> list;
    std::unordered_map<std::string, std::shared_ptr<const NaturalFeature>> byType;
};

Table& table() {
    static Table t;
    return t;
}

// Builds the new table aside and puts it in place last, so an empty or repeated type throws and
// leaves the former table in force. An empty list also counts as loaded, which keeps EnsureLoaded
// from reading the file.
void Fill(std::vector<NaturalFeature> features, const std::string& file) {
    Table next;
    for (std::size_t i = 0; i < features.size(); ++i) {
        auto feature = std::make_shared<const NaturalFeature>(std::move(features[i]));
        if (feature->type.empty()) throw std::runtime_error(fmt::format("{}: feature {}: the type is empty", file, i));
        // The map gets its own copy of the pointer, because feature is still needed for the
        // message and then moves into the list.
        if (!next.byType.emplace(feature->type, feature).second)
            throw std::runtime_error(
                fmt::format("{}: feature {} (\"{}\"): the type is defined twice", file, i, feature->type));
        next.list.push_back(std::move(feature));
    }
    next.loaded = true;
    table() = std::move(next);
}

void EnsureLoaded() {
    if (!table().loaded) NaturalFeaturesData::Load(DesignerData::File("features.json").string());
}
} // namespace

void NaturalFeaturesData::Load(const std::string& path) {
    const std::string file = std::filesystem::path(path).filename().string();
    std::vector<NaturalFeature> features;
    std::size_t i = 0;
    for (const auto& entry : DataTable::ReadListFile(path, "features")) {
        try {
            NaturalFeature f;
            f.type = entry.at("type").get<std::string>();
            f.displayName = entry.at("displayName").get<std::string>();
            f.seedIndex = entry.at("seedIndex").get<std::int32_t>();
            const int variants = entry.at("variants").get<int>();
            // Each variant is a picture drawn at start-up; a handful is plenty.
            if (variants < 1 || variants > MaxVariants)
                throw std::runtime_error(
                    fmt::format("\"variants\" is {}, it must be from 1 to {}", variants, MaxVariants));
            for (int v = 0; v < variants; ++v) {
                // Type "forest" with 3 variants gives forest_0, forest_1 and forest_2, the same
                // names for tiles and sprites.
                f.defaultTileVariants.push_back(fmt::format("{}_{}", f.type, v));
                f.defaultSpriteVariants.push_back(fmt::format("{}_{}", f.type, v));
            }
            features.push_back(std::move(f));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("{}: feature {}: {}", file, i, e.what()));
        }
        ++i;
    }
    Fill(std::move(features), file);
}

// The reference leads into the shared table, which Load, SetAll and ClearAll replace; a pointer
// from GetData outlives that.
const std::vector<std::shared_ptr<const NaturalFeature>>& NaturalFeaturesData::NaturalFeaturesList() {
    EnsureLoaded();
    return table().list;
}

std::shared_ptr<const NaturalFeature> NaturalFeaturesData::GetData(const std::string& type) {
    EnsureLoaded();
    auto it = table().byType.find(type);
    return it == table().byType.end() ? nullptr : it->second;
}

void NaturalFeaturesData::SetAll(std::vector<NaturalFeature> features) { Fill(std::move(features), "features"); }

// Resets loaded too, so the next read goes back to the file.
void NaturalFeaturesData::ClearAll() { table() = Table{}; }
