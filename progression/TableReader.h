// Shared steps of reading the progression tables in data/: data errors name the file, the entry and the
// fault.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/ResourceModifier.h"
#include "economy/Stock.h"

namespace TableReader {

[[noreturn]] void Fail(const std::string& source, const std::string& entry, const std::string& what);

std::string ReadFile(const std::filesystem::path& file);

// Parses the text and returns its list under `listKey` (an array, else a data error).
nlohmann::json ParseList(const std::string& text, const std::string& source, const std::string& listKey);
// Same for a whole object, for tables with several lists.
nlohmann::json ParseObject(const std::string& text, const std::string& source);

// "entry N", or the entry's "type" when it has a string one.
std::string Label(const nlohmann::json& entry, std::size_t position);

// A list of {"type", "amount"} objects naming known resources with non-negative amounts.
std::vector<Stock> ReadStocks(const nlohmann::json& entry, const char* field, const std::string& source,
                              const std::string& label);
Stock ReadStock(const nlohmann::json& value, const std::string& source, const std::string& label);

// A resource modifier: name, type, perpetual, remainingTime, revenueBonus, efficiencyBonus,
// efficiencyWhiteList (the defaults of ResourceModifier for absent fields). A perpetual modifier must have
// remainingTime 0, and a timed one a positive time.
ResourceModifier ReadModifier(const nlohmann::json& value, const std::string& source,
                              const std::string& label);

} // namespace TableReader
