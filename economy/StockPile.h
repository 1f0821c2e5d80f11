// StockPile: a named map from resource type to Stock that enumerates in insertion order.
#pragma once
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/Stock.h"

class StockPile {
public:
    explicit StockPile(std::string name = "") : name(std::move(name)) {}
    // Copies keep the name and every entry in order.
    StockPile(const StockPile&) = default;
    StockPile& operator=(const StockPile&) = default;
    StockPile(StockPile&&) noexcept = default;
    StockPile& operator=(StockPile&&) noexcept = default;

    std::size_t Count() const { return stocks.size(); }
    const std::string& Name() const { return name; }
    bool Contains(const std::string& resource) const { return index.count(resource) != 0; }

    // A missing entry reads as a zero stock of that type; nothing is added.
    Stock operator[](const std::string& resource) const;
    // The stored stock or nullptr, for callers that must tell a zero entry from a missing one.
    const Stock* Find(const std::string& resource) const;
    // Replaces the entry under that key, or appends one; the stock is stored as given.
    void Set(const std::string& resource, Stock value);

    // Adds to an existing entry (keeping its stored name) or appends; true when the entry existed.
    bool Add(const Stock& stock);
    void Add(const StockPile& other);
    bool Remove(const std::string& resource);
    void Clear();

    // Enumeration of the stocks in insertion order.
    std::vector<Stock>::const_iterator begin() const { return stocks.begin(); }
    std::vector<Stock>::const_iterator end() const { return stocks.end(); }
    // The key of the i-th entry (the same as its stock's name in every use the game makes).
    const std::string& KeyAt(std::size_t i) const { return keys[i]; }

    static void Save(std::ostream& stream, const StockPile& stockpile);
    // wideAmounts: see Stock::HasWideAmounts.
    static StockPile Load(std::istream& stream, bool wideAmounts);

private:
    std::string name;
    std::vector<std::string> keys;
    std::vector<Stock> stocks;
    std::unordered_map<std::string, std::size_t> index;
};
