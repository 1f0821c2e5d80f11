// ResearchesData: the designers' tech tree (data/researches.json), in tree order.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "progression/Research.h"

class ResearchesData {
public:
    // The records in tree order (loaded on first use).
    static const std::vector<Research>& ResearchList();
    // None for a type not in the table.
    static const Research* GetData(const std::string& type);

    // Replace the table (tests and --data); errors throw std::runtime_error naming source, entry and fault.
    static void LoadFromFile(const std::filesystem::path& file);
    static void LoadFromText(const std::string& text, const std::string& sourceName = "researches.json");
    static void Init();
};
