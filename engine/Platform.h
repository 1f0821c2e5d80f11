// Product identity and the persistent data folder.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Platform {
public:
    static std::string ProductName();   // "Skerry"
    static std::string Version();       // the app's version, written into save headers
    static std::string EngineVersion(); // our engine layer and the backend it runs on
    static void SetBackendName(std::string name);

    // The folder for saves, settings and developer logs; created on first use.
    // Order: SetPersistentDataPath (from --data-dir), $SKERRY_DATA_DIR, the backend's preference path,
    // $XDG_DATA_HOME/Skerry/Skerry, ~/.local/share/Skerry/Skerry, a folder next to the executable.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);
    static void SetPreferencePath(std::filesystem::path folder); // the backend's own choice, if it has one
};

} // namespace engine
