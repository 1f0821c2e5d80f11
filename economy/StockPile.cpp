/*
 * Keeps stocks in insertion order with look-up by key. keys and stocks are parallel vectors, and
 * index maps each key to its position in both, so adding or removing an entry has to update all
 * three. Set and Add append new entries at the end, Remove closes the gap, and Load rebuilds a
 * pile through Set.
 */
#include "economy/StockPile.h"

#include "persistence/Serializer.h"

Stock StockPile::operator[](const std::string& resource) const {
    auto it = index.find(resource);
    if (it == index.end()) return Stock(resource, 0.0);
    return stocks[it->second];
}

// The pointer aims into the stocks vector, so a later append or removal can leave it dangling.
const Stock* StockPile::Find(const std::string& resource) const {
    auto it = index.find(resource);
    return it == index.end() ? nullptr : &stocks[it->second];
}

void StockPile::Set(const std::string& resource, Stock value) {
    auto it = index.find(resource);
    if (it != index.end()) {
        stocks[it->second] = std::move(value);
        return;
    }
    index.emplace(resource, stocks.size());
    keys.push_back(resource);
    stocks.push_back(std::move(value));
}

bool StockPile::Add(const Stock& stock) {
    auto it = index.find(stock.resource);
    if (it != index.end()) {
        stocks[it->second].amount = stocks[it->second].amount + stock.amount;
        return true;
    }
    index.emplace(stock.resource, stocks.size());
    keys.push_back(stock.resource);
    stocks.push_back(stock);
    return false;
}

void StockPile::Add(const StockPile& other) {
    // Entries are matched by the name each stock carries, not by the key it had in the other pile.
    for (const Stock& stock : other.stocks) Add(stock);
}

bool StockPile::Remove(const std::string& resource) {
    auto it = index.find(resource);
    if (it == index.end()) return false;
    const std::size_t at = it->second;
    index.erase(it);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
    stocks.erase(stocks.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the gap moved down by one: after removing position 1 of three, the key at 2
    // has to point to 1.
    for (auto& entry : index)
        if (entry.second > at) --entry.second;
    return true;
}

void StockPile::Clear() {
    keys.clear();
    stocks.clear();
    index.clear();
}

void StockPile::Save(std::ostream& stream, const StockPile& stockpile) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, stockpile.name);
    std::vector<std::pair<std::string, Stock>> entries;
    entries.reserve(stockpile.stocks.size());
    // Key and stock are written separately because Set can store a stock under a different name.
    for (std::size_t i = 0; i < stockpile.stocks.size(); ++i)
        entries.emplace_back(stockpile.keys[i], stockpile.stocks[i]);
    Serializer::SerializeDictionary(stream, entries, Serializer::Write{}, &Stock::Save);
}

StockPile StockPile::Load(std::istream& stream, bool wideAmounts) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    StockPile pile(Serializer::DeserializeToString(stream).value_or(""));
    Serializer::DeserializeToDict(
        stream, [](std::istream& s) { return Serializer::DeserializeToString(s).value_or(""); },
        [wideAmounts](std::istream& s) { return Stock::Load(s, wideAmounts); },
        [&pile](std::string&& key, Stock&& value) {
            // Set would overwrite, so a repeated key is refused here and the first entry stays.
            if (pile.Contains(key)) return false;
            pile.Set(key, std::move(value));
            return true;
        });
    return pile;
}
