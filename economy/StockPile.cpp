#include "economy/StockPile.h"

Stock StockPile::operator[](const std::string& resource) const {
    auto it = index.find(resource);
    if (it == index.end()) return Stock(resource, 0.0);
    return stocks[it->second];
}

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
    for (const Stock& stock : other.stocks) Add(stock);
}

bool StockPile::Remove(const std::string& resource) {
    auto it = index.find(resource);
    if (it == index.end()) return false;
    const std::size_t at = it->second;
    index.erase(it);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
    stocks.erase(stocks.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& entry : index)
        if (entry.second > at) --entry.second;
    return true;
}

void StockPile::Clear() {
    keys.clear();
    stocks.clear();
    index.clear();
}
