// ItemStack: how many items of one type, never fewer than 0.
#pragma once
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

// Pairs an item type with a count that stays between 0 and INT32_MAX. The constructor raises a
// negative count to 0, and the arithmetic operators limit their result through Clamp. The
// increment and decrement build on those operators, so they stop at the limits too.
class ItemStack {
public:
    ItemStack() = default;
    ItemStack(std::string type, std::int32_t count) : type(std::move(type)), count(count < 0 ? 0 : count) {}

    const std::string& Type() const { return type; }
    std::int32_t Count() const { return count; }

    friend ItemStack operator+(const ItemStack& s, std::int32_t n) {
        // Widened before the addition, so the sum itself cannot overflow: 2147483647 + 1 is
        // clamped back to 2147483647.
        return ItemStack(s.type, Clamp(std::int64_t{s.count} + n));
    }
    friend ItemStack operator-(const ItemStack& s, std::int32_t n) {
        // Taking 5 from a count of 3 gives 0.
        return ItemStack(s.type, Clamp(std::int64_t{s.count} - n));
    }
    ItemStack& operator++() { return *this = *this + 1; }
    ItemStack& operator--() { return *this = *this - 1; }
    friend bool operator==(const ItemStack& a, const ItemStack& b) { return a.type == b.type && a.count == b.count; }
    friend bool operator!=(const ItemStack& a, const ItemStack& b) { return !(a == b); }

    // The type as a string, then the count as an int32.
    static void WriteTo(std::ostream& stream, const ItemStack& item);
    static ItemStack ReadFrom(std::istream& stream);

private:
    static std::int32_t Clamp(std::int64_t value) {
        return value < 0 ? 0 : value > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(value);
    }
    std::string type;
    std::int32_t count = 0;
};
