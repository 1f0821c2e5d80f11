// Stock: a resource type name with a double-precision amount, the unit of every economic quantity.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

class Resource;

class Stock {
public:
    std::string resource;
    double amount = 0.0;

    Stock() = default;
    // Float and int amounts widen to double exactly.
    Stock(std::string type, double value) : resource(std::move(type)), amount(value) {}
    Stock(const Resource& definition, double value);

    const std::string& ResourceType() const { return resource; }
    double Amount() const { return amount; }
    // Truncated toward zero, saturating at the 32-bit limits (NaN counts as 0).
    std::int32_t Count() const;
    std::int64_t CountLong() const;

    std::string ToString() const;

    // Files written before version 1.1.6 store amounts as 4-byte floats, later ones as 8-byte doubles.
    static bool HasWideAmounts(int major, int minor, int patch);
    static void Save(std::ostream& stream, const Stock& stock);
    static Stock Load(std::istream& stream, bool wideAmounts);

    Stock operator-() const { return Stock(resource, -amount); }
    friend Stock operator+(const Stock& a, double b) { return Stock(a.resource, a.amount + b); }
    friend Stock operator-(const Stock& a, double b) { return Stock(a.resource, a.amount - b); }
    friend Stock operator*(const Stock& a, double b) { return Stock(a.resource, a.amount * b); }
    friend Stock operator/(const Stock& a, double b) { return Stock(a.resource, a.amount / b); }

    friend bool operator==(const Stock& a, const Stock& b) { return a.amount == b.amount && a.resource == b.resource; }
    friend bool operator!=(const Stock& a, const Stock& b) { return !(a == b); }

    // Against a double (or a float, widened): the amount itself.
    friend bool operator<(const Stock& a, double b) { return a.amount < b; }
    friend bool operator<=(const Stock& a, double b) { return a.amount <= b; }
    friend bool operator>(const Stock& a, double b) { return a.amount > b; }
    friend bool operator>=(const Stock& a, double b) { return a.amount >= b; }
    // Against an int: the whole units held, so 2.7 is not above 2.
    friend bool operator<(const Stock& a, int b) { return a.Count() < b; }
    friend bool operator<=(const Stock& a, int b) { return a.Count() <= b; }
    friend bool operator>(const Stock& a, int b) { return a.Count() > b; }
    friend bool operator>=(const Stock& a, int b) { return a.Count() >= b; }
};

template <>
struct std::hash<Stock> {
    std::size_t operator()(const Stock& s) const noexcept {
        return std::hash<double>()(s.amount) + std::hash<std::string>()(s.resource);
    }
};
