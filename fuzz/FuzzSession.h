// What both fuzz targets share: a quiet, fixed process (no log output, a private data folder, a frozen clock).
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Log.h"
#include "engine/Clock.h"
#include "engine/Platform.h"

namespace FuzzSession {

inline void Init() {
    const auto folder = std::filesystem::temp_directory_path() / ("skerry-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Platform::SetPersistentDataPath(folder);
    engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 3, 14, 15, 9, 26));
    Log::DoDevLog = false;
    Log::DoUILog = false;
    Log::SetPlatformSink([](std::string_view, bool) {});
}

} // namespace FuzzSession
