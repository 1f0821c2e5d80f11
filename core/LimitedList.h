// A list that keeps only its newest entries.
#pragma once
#include <cstdint>
#include <deque>
#include <utility>

template <class T>
class LimitedList {
public:
    explicit LimitedList(std::int32_t limit) : limit(limit) {}

    // Appends; when that takes the list over its limit the oldest entry goes, and the result is true.
    bool Add(T item) {
        items.push_back(std::move(item));
        if (static_cast<std::int64_t>(items.size()) > limit) {
            items.pop_front();
            return true;
        }
        return false;
    }

    std::int32_t Limit() const { return limit; }
    void SetLimit(std::int32_t value) { limit = value; }
    std::size_t Count() const { return items.size(); }
    const T& operator[](std::size_t index) const { return items[index]; }
    T& operator[](std::size_t index) { return items[index]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    void Clear() { items.clear(); }

private:
    std::int32_t limit;
    std::deque<T> items;
};
