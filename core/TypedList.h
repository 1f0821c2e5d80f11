// TypedList: the records of a designer table in their listed order, each found at once by its type name.
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class TypedList {
public:
    // Appends the record under `type`; false, with nothing added and the record untouched, when the type is
    // listed already. (The record is taken by reference so that `type` may be one of its own fields.)
    bool Add(const std::string& type, T&& record) {
        if (!index.emplace(type, records.size()).second) return false;
        records.push_back(std::move(record));
        return true;
    }

    // The record of a type; none when the type is not listed.
    const T* Find(const std::string& type) const {
        const auto it = index.find(type);
        return it == index.end() ? nullptr : &records[it->second];
    }
    bool Contains(const std::string& type) const { return index.count(type) != 0; }
    // The place of a listed type in the list (std::out_of_range for one not listed).
    std::size_t IndexOf(const std::string& type) const { return index.at(type); }

    const std::vector<T>& Records() const { return records; }
    const T& operator[](std::size_t at) const { return records[at]; }
    std::size_t size() const { return records.size(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::vector<T> records;
    std::unordered_map<std::string, std::size_t> index;
};
