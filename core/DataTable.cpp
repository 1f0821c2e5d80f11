/*
 * Turns JSON text or files into the lists and objects that table loaders walk, and turns failures
 * to open, parse or match the expected shape into std::runtime_error. One route goes in steps:
 * ReadFile gives the text, ParseObject or ParseList checks it, and Label and Fail word the errors
 * about single entries. ReadListFile does the opening, parsing and list check in one call, with
 * messages of its own that start with the bare file name.
 */
#include "core/DataTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace DataTable {

void Fail(const std::string& source, const std::string& entry, const std::string& what) {
    throw std::runtime_error(fmt::format("{0}: {1}: {2}", source, entry, what));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file.string(), "file", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ParseObject(const std::string& text, const std::string& source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Fail never returns, so past the catch root holds a parsed document.
        Fail(source, "file", fmt::format("not valid JSON ({0})", e.what()));
    }
    if (!root.is_object()) Fail(source, "file", "expected an object");
    return root;
}

nlohmann::json ParseList(const std::string& text, const std::string& source, const std::string& listKey) {
    nlohmann::json root = ParseObject(text, source);
    if (!root.contains(listKey) || !root[listKey].is_array())
        Fail(source, "file", fmt::format("expected an object with a \"{0}\" list", listKey));
    // The list is a part of root, not a whole local, so without the move it would be copied
    // deeply.
    return std::move(root[listKey]);
}

std::string Label(const nlohmann::json& entry, std::size_t position) {
    // The order of the tests matters: the key is looked up only in an object that has it. A bare
    // number at position 3 gives "entry 3".
    if (entry.is_object() && entry.contains("type") && entry["type"].is_string())
        return entry["type"].get<std::string>();
    return fmt::format("entry {0}", position);
}

nlohmann::json ReadListFile(const std::string& path, const std::string& listKey) {
    const std::string file = std::filesystem::path(path).filename().string();
    std::ifstream in(path);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read (looked for {})", file, path));
    nlohmann::json json;
    try {
        // An empty file fails here too, as JSON that is not valid.
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: not valid JSON: {}", file, e.what()));
    }
    if (!json.is_object() || !json.contains(listKey) || !json[listKey].is_array())
        throw std::runtime_error(fmt::format("{}: expected an object with a \"{}\" list", file, listKey));
    return std::move(json[listKey]);
}

} // namespace DataTable
