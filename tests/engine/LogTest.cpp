// Log line routing, the developer log file's name, header and recreation, and failure handling.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DebugOverlay.h"
#include "engine/Platform.h"

namespace fs = std::filesystem;

namespace {

// The year is always 2026, so callers give only the parts that reach a log name. One millisecond
// is 10,000 ticks: 123 ms adds 1,230,000 ticks to the whole second. The 64-bit factor makes the
// product 64-bit too.
engine::DateTime LocalTime(int month, int day, int hour, int minute, int second, int millisecond) {
    engine::DateTime time = engine::DateTime::FromCivil(2026, month, day, hour, minute, second);
    return time + engine::TimeSpan::FromTicks(millisecond * std::int64_t{10'000});
}

// Binary mode keeps the newline bytes as they were written, so the comparison is exact on each
// platform. A file that cannot be opened reads as an empty string rather than failing here.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs every test in its own process at the same time: each needs a folder of its own.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(SKERRY_BINARY_DIR) / "log_test" / test->name();
        // Clears what a run that ended before TearDown may have left, since an old log with the
        // same fixed name would upset the exact comparisons.
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        // The clock is fixed before the log's time is reset, so a time taken after the reset is
        // 3:07:05.123 PM.
        engine::Clock::SetFixed(LocalTime(12, 20, 15, 7, 5, 123));
        Log::ResetDevLogTime();
        Log::DoDevLog = true;
        // Both sinks capture this fixture, so TearDown must replace them before it is destroyed.
        Log::SetScreenSink([this](std::string_view text) { screen.emplace_back(text); });
        Log::SetPlatformSink(
            [this](std::string_view line, bool isError) { (isError ? errors : platform).emplace_back(line); });
    }
    void TearDown() override {
        Log::SetScreenSink({});
        Log::SetPlatformSink({});
        Log::DoDevLog = true;
        engine::Clock::UseSystem();
        Log::ResetDevLogTime();
        engine::Platform::SetPersistentDataPath({});
        fs::remove_all(folder);
    }
    // Built from the fixture's own folder, so it does not follow a test that points the data path
    // elsewhere.
    fs::path DevLog() const { return folder / Log::DevLogFileName(); }

    fs::path folder;
    std::vector<std::string> screen, platform, errors;
};

} // namespace

TEST(LogFileName, TwelveHourClockWithoutLeadingZerosExceptMinutes) {
    struct Case {
        engine::DateTime time;
        const char* name;
    };
    // Hour 15 becomes 3 PM, hour 0 becomes 12 AM and hour 12 stays 12 PM. Only minutes are padded:
    // 7 gives 07, while second 9 and millisecond 5 stay single digits.
    const Case cases[] = {
        {LocalTime(12, 20, 15, 7, 5, 123), "12-20 3-07 5-123 PM.devlog"},
        {LocalTime(1, 2, 0, 30, 0, 0), "1-2 12-30 0-0 AM.devlog"},
        {LocalTime(6, 9, 12, 10, 59, 999), "6-9 12-10 59-999 PM.devlog"},
        {LocalTime(11, 30, 11, 59, 9, 5), "11-30 11-59 9-5 AM.devlog"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::DevLogFileNameFor(c.time), c.name);
    EXPECT_EQ(Log::DayPeriod(true), "PM");
    EXPECT_EQ(Log::DayPeriod(false), "AM");
}

TEST_F(LogTest, PrintGoesToScreenFileAndPlatformLog) {
    EXPECT_EQ(Log::DevLogFileName(), "12-20 3-07 5-123 PM.devlog");
    Log::Print("(SceneController.OnGameEnter) Game enter!");
    Log::PrintError("(Game.Load) {0} failed", "UserData");
    // The three-space indent and the "ERROR -> " mark belong to the screen only; the platform log
    // wraps the bare text instead, and the file holds the bare text.
    EXPECT_EQ(screen, (std::vector<std::string>{"   (SceneController.OnGameEnter) Game enter!",
                                                "ERROR -> (Game.Load) UserData failed"}));
    EXPECT_EQ(platform, (std::vector<std::string>{"Log.Print((SceneController.OnGameEnter) Game enter!)",
                                                  "Log.Print((Game.Load) UserData failed)"}));
    // PrintError sends its line as an ordinary platform line. The error flag is kept for failures
    // of the logging itself.
    EXPECT_TRUE(errors.empty());
    // The header pads seconds (3:07:05) although the file name does not (5-123), so the two
    // formats are separate.
    const std::string header =
        engine::Platform::ProductName() + " " + engine::Platform::Version() + "\nDevLog 12/20/2026 3:07:05 PM\n\n";
    EXPECT_EQ(ReadFile(DevLog()), header + "(SceneController.OnGameEnter) Game enter!\n(Game.Load) UserData failed\n");
}

TEST_F(LogTest, DevLogOffWritesNoFile) {
    Log::DoDevLog = false;
    Log::Print("quiet");
    // Asking for the file directly must respect the switch as well, not just printing.
    Log::CreateDevLog();
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(platform.size(), 1u);
}

TEST_F(LogTest, DeletedFileIsCreatedAgainWithItsHeader) {
    Log::Print("one");
    fs::remove(DevLog());
    Log::Print("two");
    const std::string text = ReadFile(DevLog());
    EXPECT_EQ(text.find("one"), std::string::npos);
    // The last full match must begin at the first "DevLog", so a second header in front of "two"
    // would pull the positions apart.
    EXPECT_EQ(text.rfind("DevLog 12/20/2026 3:07:05 PM\n\ntwo\n"), text.find("DevLog"));
}

TEST_F(LogTest, AFileThatCannotBeWrittenCostsTheFileOnly) {
    // The data folder is a plain file, so the log cannot be created inside it (as on a full disk or a
    // read-only folder). The lines still reach the screen and the platform log: a failed save is heard.
    const fs::path blocker = folder / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the plain file exists before
    // the data path points at it.
    std::ofstream(blocker) << "x";
    engine::Platform::SetPersistentDataPath(blocker);
    Log::Print("kept");
    Log::PrintError("(SceneController.OnGameExit) Saving failed: disk full");
    // Stops the test here if a report is absent, because the next lines index both entries.
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the system's own wording after it is left open.
    EXPECT_EQ(errors[0].rfind("Log.Print Failure: ", 0), 0u);
    EXPECT_EQ(errors[1].rfind("Log.PrintError Failure: ", 0), 0u);
    EXPECT_EQ(platform, (std::vector<std::string>{"Log.Print(kept)",
                                                  "Log.Print((SceneController.OnGameExit) Saving failed: disk full)"}));
    EXPECT_EQ(screen.back(), "ERROR -> (SceneController.OnGameExit) Saving failed: disk full");
}

TEST_F(LogTest, ASinkThatThrowsIsReportedNotPassedOn) {
    Log::SetScreenSink([](std::string_view) { throw std::runtime_error("screen gone"); });
    EXPECT_NO_THROW(Log::Print("x"));
    // The exception's text ends up in the error line, which shows that Print caught it.
    EXPECT_EQ(errors, (std::vector<std::string>{"Log.Print Failure: screen gone"}));
}

TEST_F(LogTest, DefaultScreenIsTheDebugOverlayOfDevelopmentBuilds) {
    // An empty sink selects the default output, which is the overlay.
    Log::SetScreenSink({});
    engine::DebugOverlay::ClearLines();
    engine::Application::SetDevelopmentBuild(false);
    Log::Print("release");
    EXPECT_TRUE(engine::DebugOverlay::Lines().empty());
    engine::Application::SetDevelopmentBuild(true);
    Log::Print("dev");
    Log::DoUILog = false;
    Log::Print("hidden");
    Log::DoUILog = true;
    // One line out of three prints: "release" was dropped by the build flag and "hidden" by
    // DoUILog.
    ASSERT_EQ(engine::DebugOverlay::Lines().size(), 1u);
    EXPECT_EQ(engine::DebugOverlay::Lines().back(), "   dev");
    engine::Application::Reset();
    engine::DebugOverlay::ClearLines();
}
