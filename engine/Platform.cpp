/*
 * The data folder is resolved on first request and cached in a file-level variable; either path
 * setter clears that cache, so the next request walks the candidates again and creates the folder.
 * The setters can therefore be called in any order, with precedence decided only in Resolve.
 */
#include "engine/Platform.h"

#include "engine/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path overridePath;
std::filesystem::path preferencePath;
std::filesystem::path resolved;
std::string backendName = "headless";
bool usedExecutableFolder = false;

std::filesystem::path ExecutableFolder() {
    // The error_code overload reports failure instead of throwing, and the working directory then
    // stands in.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path Resolve() {
    if (!overridePath.empty()) return overridePath;
    // A variable that is set but empty counts as unset, here and for the two below.
    if (const char* env = std::getenv("SKERRY_DATA_DIR"); env && *env) return env;
    if (!preferencePath.empty()) return preferencePath;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "Skerry" / "Skerry";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Skerry" / "Skerry";
    // Only noted here; the caller logs it once the path is cached.
    usedExecutableFolder = true;
    return ExecutableFolder() / "SkerryData";
}
} // namespace

std::string Platform::ProductName() { return "Skerry"; }
std::string Platform::Version() { return SKERRY_VERSION; }
std::string Platform::EngineVersion() { return "Skerry engine 1.0 (" + backendName + ")"; }
void Platform::SetBackendName(std::string name) { backendName = std::move(name); }

// The reference is to the cache itself, so a later setter call empties what the caller holds; copy
// it to keep it.
const std::filesystem::path& Platform::PersistentDataPath() {
    if (resolved.empty()) {
        usedExecutableFolder = false;
        resolved = Resolve();
        std::error_code error;
        std::filesystem::create_directories(resolved, error);
        // Logged after the folder is set: the developer log itself lives in it.
        if (usedExecutableFolder)
            Log::Print("(Platform.PersistentDataPath) No preference folder; using {0}", resolved.string());
    }
    return resolved;
}

void Platform::SetPersistentDataPath(std::filesystem::path folder) {
    overridePath = std::move(folder);
    resolved.clear();
}

void Platform::SetPreferencePath(std::filesystem::path folder) {
    preferencePath = std::move(folder);
    resolved.clear();
}

} // namespace engine
