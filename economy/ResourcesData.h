// ResourcesData: the designers' table of resource definitions and the look-ups of the modified copies.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "economy/Resource.h"

class ResourcesData {
public:
    static constexpr int MaxResources = 16;

    // The designers' definitions in table order (loaded from data/resources.json on first use).
    static const std::vector<Resource>& ResourceListOriginal();
    // The designers' definition, or nullptr for a type not in the table.
    static const Resource* GetDataOriginal(const std::string& type);

    // The copies owned by the current pool's modifiers, whose components include efficiency bonuses.
    static const std::vector<Resource*>& ResourceList();
    // nullptr for an empty type; a type not in the table throws std::out_of_range.
    static Resource* GetData(const std::string& type);

    // Replace the table (tests and --data); errors throw std::runtime_error naming source, entry and fault.
    // The pool's copies come from the table, so ResourcePool::ClearAll() (or new pool data) must follow.
    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "resources.json");
    static bool IsLoaded();

private:
    static void EnsureLoaded();
};
