/*
 * Keeps one folder for the whole process, chosen on first use and replaceable afterwards.
 */
#include "core/DesignerData.h"

#include <cstdlib>

namespace {
std::filesystem::path& Current() {
    // Runs once, on the first call, so later changes to the environment variable have no effect.
    static std::filesystem::path folder = [] {
        if (const char* env = std::getenv("SKERRY_DESIGNER_DATA")) return std::filesystem::path(env);
        return std::filesystem::path(SKERRY_SOURCE_DATA_DIR);
    }();
    return folder;
}
} // namespace

const std::filesystem::path& DesignerData::Folder() { return Current(); }
void DesignerData::SetFolder(std::filesystem::path folder) { Current() = std::move(folder); }
