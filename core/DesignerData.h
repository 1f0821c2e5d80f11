// Where the designer tables (data/*.json) are read from: --data DIR, else the folder the build was made from.
#pragma once
#include <filesystem>
#include <string>

class DesignerData {
public:
    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);
    // Full path of a table file in the folder, e.g. File("resources.json").
    static std::filesystem::path File(const std::string& name) { return Folder() / name; }
};
