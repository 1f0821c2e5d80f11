// A fresh persistent folder, a fixed clock and captured log lines for every save-file test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "core/Log.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "persistence/AtomicFileWriter.h"
#include "persistence/Game.h"

// Gives each test its own folder on disk and puts the process-wide state the saves depend on
// (settings, clock, log sinks, world model, idle budget, write fault) into a known condition.
// SetUp prepares that state before the test body runs, and TearDown undoes it so that nothing
// leaks into the next test. Derived fixtures that override SetUp must call this one first. Log
// lines collect in a member that tests query by text.
class SaveTest : public ::testing::Test {
protected:
    // 2026-03-14 15:09:26 UTC; local time two hours ahead.
    static engine::DateTime Start() { return engine::DateTime::FromCivil(2026, 3, 14, 15, 9, 26); }
    static constexpr engine::TimeSpan LocalOffset = engine::TimeSpan::FromTicks(2 * engine::TimeSpan::TicksPerHour);

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep test processes running side by side out of
        // each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("skerry-saves-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        engine::Settings::Reload();
        engine::Clock::SetFixed(Start(), LocalOffset);
        Log::DoDevLog = false;
        // The screen shows errors as "ERROR -> " + line and other lines indented by three blanks.
        Log::DoUILog = true;
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        Log::SetScreenSink([this](std::string_view text) {
            const std::string line(text);
            // Swaps the nine-character error mark for "E " and the three blanks for "I ": "ERROR
            // -> disk full" is kept as "E disk full".
            lines.push_back(line.rfind("ERROR -> ", 0) == 0 ? "E " + line.substr(9) : "I " + line.substr(3));
        });
        Log::SetPlatformSink([](std::string_view, bool) {});
        SaveWorld::ClearModel();
        IdleTime::ResetProcessState();
        AtomicFileWriter::Fault = nullptr;
    }

    void TearDown() override {
        // A test can end early with its fault still set, and that lambda may refer to locals that
        // are gone.
        AtomicFileWriter::Fault = nullptr;
        SaveWorld::ClearModel();
        IdleTime::ResetProcessState();
        Log::SetScreenSink(nullptr);
        Log::SetPlatformSink(nullptr);
        Log::DoDevLog = true;
        engine::Clock::UseSystem();
        // With an error code, a folder that can't be removed doesn't throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Whether a line was logged, "E " + text for an error line.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool LoggedStartingWith(const std::string& prefix) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    std::string AllLines() const {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }

    static std::string FileBytes(const char* name) { return AtomicFileWriter::ReadAll(Game::PersistentFilePath(name)); }
    static void WriteBytes(const char* name, const std::string& bytes) {
        AtomicFileWriter::Write(Game::PersistentFilePath(name), bytes);
    }

    std::filesystem::path folder;
    std::vector<std::string> lines;
};
