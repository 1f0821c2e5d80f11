// BuildingsData: the designers' table of building types.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "economy/Building.h"

class BuildingsData {
public:
    // The records in table order (loaded from data/buildings.json on first use).
    static const std::vector<Building::Data>& BuildingTypes();
    // The record, or nullptr for a type not in the table; with two records of one type the first wins.
    static const Building::Data* GetData(const std::string& type);

    // Replace the table (tests and --data); errors throw std::runtime_error naming source, entry and fault.
    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "buildings.json");
    static void Init();
};
