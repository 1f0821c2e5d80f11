// Shared steps of reading the progression tables in data/: stocks and resource modifiers, with data errors
// that name the file, the entry and the fault.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/DataTable.h"
#include "economy/ResourceModifier.h"
#include "economy/Stock.h"

namespace TableReader {

// The generic steps, under the names the progression tables call them by.
using DataTable::Fail;
using DataTable::Label;
using DataTable::ParseList;
using DataTable::ParseObject;
using DataTable::ReadFile;

// A list of {"type", "amount"} objects naming known resources with non-negative amounts.
std::vector<Stock> ReadStocks(const nlohmann::json& entry, const char* field, const std::string& source,
                              const std::string& label);
Stock ReadStock(const nlohmann::json& value, const std::string& source, const std::string& label);

// A resource modifier: name, type, perpetual, remainingTime, revenueBonus, efficiencyBonus,
// efficiencyWhiteList (the defaults of ResourceModifier for absent fields). A perpetual modifier must have
// remainingTime 0, and a timed one a positive time.
ResourceModifier ReadModifier(const nlohmann::json& value, const std::string& source, const std::string& label);

} // namespace TableReader
