// The log: on-screen debug text, developer log file and platform log.
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DebugOverlay.h"
#include "engine/Platform.h"

namespace {

// Log lines may come from a sink or a completion that itself logs, so the lock is re-entrant.
std::recursive_mutex& LogMutex() {
    // A local static is built on first use, so logging works even while other globals are still
    // being initialised.
    static std::recursive_mutex mutex;
    return mutex;
}

// Empty until the first DevLogTime or ResetDevLogTime call.
std::optional<engine::DateTime>& StoredDevLogTime() {
    static std::optional<engine::DateTime> time;
    return time;
}

std::function<void(std::string_view)>& ScreenSink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}

std::function<void(std::string_view, bool)>& PlatformSink() {
    static std::function<void(std::string_view, bool)> sink;
    return sink;
}

void ToPlatform(std::string_view line, bool isError) {
    if (const auto& sink = PlatformSink()) {
        sink(line, isError);
        return;
    }
    std::FILE* out = isError ? stderr : stdout;
    // The precision argument bounds the text, because a string_view need not end in a null
    // character.
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
    // Flushed at once so that the line is not left in the buffer if the process dies.
    std::fflush(out);
}

void ToScreen(std::string_view text) {
    // Checked before the sink, so turning DoUILog off silences a custom sink too.
    if (!Log::DoUILog) return;
    if (const auto& sink = ScreenSink()) {
        sink(text);
        return;
    }
    if (engine::Application::IsDevelopmentBuild()) engine::DebugOverlay::AddLine(text);
}

std::filesystem::path DevLogPath() { return engine::Platform::PersistentDataPath() / Log::DevLogFileName(); }

// The platform's default date-time text, e.g. "12/20/2026 3:07:05 PM".
std::string DefaultDateTimeText(const engine::DateTime& time) {
    const int hour = time.Hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{0}/{1}/{2} {3}:{4:02}:{5:02} {6}", time.Month(), time.Day(), time.Year(), hour12,
                       time.Minute(), time.Second(), Log::DayPeriod(hour >= 12));
}

} // namespace

engine::DateTime Log::DevLogTime() {
    std::lock_guard lock(LogMutex());
    auto& time = StoredDevLogTime();
    // Taken once and then kept, because the file name is built from it: a fresh time per line
    // would scatter the lines over many files.
    if (!time) time = engine::Clock::LocalNow();
    return *time;
}

void Log::ResetDevLogTime() {
    std::lock_guard lock(LogMutex());
    StoredDevLogTime() = engine::Clock::LocalNow();
}

std::string Log::DevLogFileNameFor(engine::DateTime time) {
    const int hour = time.Hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const int minutes = time.Minute();
    // Ticks divided by 10,000 are milliseconds, and the remainder drops the whole seconds:
    // 51,230,000 ticks are 5123 ms, which leaves 123.
    const auto milliseconds = static_cast<int>((time.ticks / 10'000) % 1000);
    // Hyphens stand in for the slashes and colons of ordinary date text, which file names cannot
    // hold on every platform. Only the minutes are padded to two digits.
    return fmt::format("{0}-{1} {2}-{3}{4} {5}-{6} {7}.devlog", time.Month(), time.Day(), hour12,
                       minutes < 10 ? "0" : "", minutes, time.Second(), milliseconds, DayPeriod(hour >= 12));
}

std::string Log::DevLogFileName() { return DevLogFileNameFor(DevLogTime()); }

void Log::CreateDevLog() {
    // WriteToDevLog calls this with the lock already held, which works only because the mutex is
    // recursive.
    std::lock_guard lock(LogMutex());
    if (!DoDevLog) return;
    const std::filesystem::path path = DevLogPath();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot create the developer log " + path.string());
    file << engine::Platform::ProductName() << ' ' << engine::Platform::Version() << '\n'
         << "DevLog " << DefaultDateTimeText(DevLogTime()) << '\n'
         << '\n';
    // Flushing here brings a write error out while it can still be thrown; the stream's destructor
    // would swallow it.
    if (!file.flush()) throw std::runtime_error("cannot write the developer log " + path.string());
}

void Log::WriteToDevLog(std::string_view msg) {
    std::lock_guard lock(LogMutex());
    if (!DoDevLog) return;
    const std::filesystem::path path = DevLogPath();
    std::error_code error;
    // Checked for each line, so a file deleted during the run comes back with its header.
    if (!std::filesystem::exists(path, error)) CreateDevLog();
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file) throw std::runtime_error("cannot open the developer log " + path.string());
    file.write(msg.data(), static_cast<std::streamsize>(msg.size()));
    file << '\n';
    if (!file.flush()) throw std::runtime_error("cannot write the developer log " + path.string());
}

// Each destination fails on its own: a developer log that cannot be written (a full disk, a read-only
// folder) must not keep the line from the platform log, where a failed save is still reported.
void Log::Write(bool isError, std::string_view msg) {
    const char* failurePrefix = isError ? "Log.PrintError Failure: " : "Log.Print Failure: ";
    // Runs one step and turns its exception into a platform log line. That report can throw as
    // well, for instance from a custom sink, and is then dropped, since there is nowhere left to
    // send it.
    auto attempt = [failurePrefix](auto&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            try {
                ToPlatform(std::string(failurePrefix).append(error.what()), true);
            } catch (...) {
            }
        } catch (...) {
            try {
                ToPlatform(std::string(failurePrefix).append("unknown error"), true);
            } catch (...) {
            }
        }
    };
    // Held across all three destinations, so lines from different threads keep the same order in
    // each. Sinks therefore run under the lock and must not wait for another thread that logs.
    std::lock_guard lock(LogMutex());
    attempt([&] { ToScreen(std::string(isError ? "ERROR -> " : "   ").append(msg)); });
    // The file gets the bare message, without the prefixes used on the screen and in the platform
    // log.
    attempt([&] { WriteToDevLog(msg); });
    attempt([&] { ToPlatform(std::string("Log.Print(").append(msg).append(")"), false); });
}

void Log::Print(std::string_view msg) { Write(false, msg); }

void Log::PrintError(std::string_view msg) { Write(true, msg); }

void Log::SetScreenSink(std::function<void(std::string_view)> sink) {
    // Waits for a line that another thread is writing, so the old sink is not replaced while that
    // thread is inside it.
    std::lock_guard lock(LogMutex());
    ScreenSink() = std::move(sink);
}

void Log::SetPlatformSink(std::function<void(std::string_view, bool)> sink) {
    std::lock_guard lock(LogMutex());
    PlatformSink() = std::move(sink);
}
