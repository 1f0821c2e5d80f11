/*
 * Turns JSON entries into stocks and resource modifiers, checking the values before handing them
 * back. ReadStocks passes each list element to ReadStock, while ReadModifier works alone. Faults
 * go to Fail with the source and entry label, and the code after such a call relies on it not
 * returning. Resource names are looked up in ResourcesData, so that data has to be available
 * before a table is read.
 */
#include "progression/TableReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/ResourcesData.h"

namespace TableReader {

Stock ReadStock(const nlohmann::json& value, const std::string& source, const std::string& label) {
    Stock stock;
    try {
        stock = Stock(value.at("type").get<std::string>(), value.at("amount").get<double>());
    } catch (const nlohmann::json::exception& e) {
        Fail(source, label, fmt::format("a stock needs \"type\" and \"amount\" ({0})", e.what()));
    }
    if (!ResourcesData::GetDataOriginal(stock.resource))
        Fail(source, label, fmt::format("\"{0}\" is not a resource type", stock.resource));
    // The negated >= also refuses NaN, which fails every ordered comparison; 0 and 1e12 themselves
    // pass.
    if (!(stock.amount >= 0.0) || stock.amount > 1e12)
        Fail(source, label, fmt::format("the amount of \"{0}\" must be a non-negative number", stock.resource));
    return stock;
}

std::vector<Stock> ReadStocks(const nlohmann::json& entry, const char* field, const std::string& source,
                              const std::string& label) {
    std::vector<Stock> stocks;
    // An absent field means an empty list, while a present null or single object is a fault. The
    // const operator[] below needs an existing key, so this test has to come first.
    if (!entry.contains(field)) return stocks;
    if (!entry[field].is_array()) Fail(source, label, fmt::format("\"{0}\" must be a list", field));
    for (const auto& s : entry[field]) stocks.push_back(ReadStock(s, source, label));
    return stocks;
}

ResourceModifier ReadModifier(const nlohmann::json& value, const std::string& source, const std::string& label) {
    ResourceModifier m;
    try {
        // at() throws when name is absent, whereas value() keeps the default for an absent key and
        // throws only when a present one has the wrong type.
        m.name = value.at("name").get<std::string>();
        m.type = value.value("type", std::string());
        m.perpetual = value.value("perpetual", m.perpetual);
        m.remainingTime = value.value("remainingTime", m.remainingTime);
        m.revenueBonus = value.value("revenueBonus", m.revenueBonus);
        m.efficiencyBonus = value.value("efficiencyBonus", m.efficiencyBonus);
        m.efficiencyWhiteList = value.value("efficiencyWhiteList", std::vector<std::string>{});
    } catch (const nlohmann::json::exception& e) {
        Fail(source, label, fmt::format("missing or wrong modifier field ({0})", e.what()));
    }
    // A perpetual modifier with time left would schedule a point of interest every few seconds forever.
    if (m.perpetual && m.remainingTime != 0.0f)
        Fail(source, label, fmt::format("perpetual modifier \"{0}\" must have remainingTime 0", m.name));
    if (!m.perpetual && !(m.remainingTime > 0.0f))
        Fail(source, label, fmt::format("timed modifier \"{0}\" needs a positive remainingTime", m.name));
    // Negated comparisons again refuse NaN. An efficiencyBonus of 0.25 passes, 1.0 does not.
    if (!(m.revenueBonus >= 0.0f) || !(m.efficiencyBonus >= 0.0f) || !(m.efficiencyBonus < 1.0f))
        Fail(source, label,
             fmt::format("modifier \"{0}\" needs revenueBonus >= 0 and 0 <= efficiencyBonus < 1", m.name));
    for (const std::string& c : m.efficiencyWhiteList)
        if (!ResourcesData::GetDataOriginal(c))
            Fail(source, label, fmt::format("efficiencyWhiteList names \"{0}\", which is not a resource type", c));
    return m;
}

} // namespace TableReader
