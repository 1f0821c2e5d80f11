// Shared steps of reading a designer table (data/*.json): data errors name the file, the entry and the fault.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace DataTable {

// Throws std::runtime_error "source: entry: what".
[[noreturn]] void Fail(const std::string& source, const std::string& entry, const std::string& what);

// The whole file as text; a file that cannot be opened is a data error of that file.
std::string ReadFile(const std::filesystem::path& file);

// Parses the text and returns its list under `listKey` (an object holding an array, else a data error).
nlohmann::json ParseList(const std::string& text, const std::string& source, const std::string& listKey);
// Same for a whole object, for tables with several lists.
nlohmann::json ParseObject(const std::string& text, const std::string& source);

// "entry N", or the entry's "type" when it has a string one.
std::string Label(const nlohmann::json& entry, std::size_t position);

// Reads the file at `path` and returns its list under `listKey`. Errors begin with the file's name alone
// ("terrain.json: not valid JSON: ..."); the entries' errors are the caller's.
nlohmann::json ReadListFile(const std::string& path, const std::string& listKey);

} // namespace DataTable
