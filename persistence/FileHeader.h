// The header record at the start of both save files: which file, when, and which app and version wrote it.
#pragma once
#include <istream>
#include <ostream>
#include <string>

#include "engine/DateTime.h"

class FileHeader {
public:
    FileHeader() = default;
    // The file's name without extension, the local time now, and the app's product, version and engine strings.
    explicit FileHeader(std::string fileName);

    std::string FileName;
    engine::DateTime LastModified;
    std::string AppName;
    std::string Version;
    std::string EngineVersion;

    static void Save(std::ostream& stream, const FileHeader& header);
    // A string stored as none reads as "".
    static FileHeader Load(std::istream& stream);
};
