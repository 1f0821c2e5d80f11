// The only logging entry points of the game. Lines begin with "(Class.Operation)".
//
// Every line goes to the on-screen debug text (development builds), to the developer log file of this
// process run in the persistent data folder (while DoDevLog is on) and to the platform log. Logging never
// passes an error to its caller.
#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/DateTime.h"

class Log {
public:
    static void Print(std::string_view msg);
    static void PrintError(std::string_view msg);

    // Formatting forms: templates use "{0}", "{1}" placeholders.
    template <class... Args>
    static void Print(fmt::format_string<Args...> format, Args&&... args) {
        Print(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    static void PrintError(fmt::format_string<Args...> format, Args&&... args) {
        PrintError(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    // Whether lines also go to the developer log file.
    static inline bool DoDevLog = true;
    // Whether lines also go to the on-screen debug text.
    static inline bool DoUILog = true;

    // The local time when logging was first used in this process; names the developer log file.
    static engine::DateTime DevLogTime();
    // Takes the current local time as DevLogTime, so the next line goes to a new file (tests, fresh sessions).
    static void ResetDevLogTime();
    // For example "12-20 3-07 5-123 PM.devlog".
    static std::string DevLogFileName();
    static std::string DevLogFileNameFor(engine::DateTime time);
    static std::string DayPeriod(bool isPM) { return isPM ? "PM" : "AM"; }

    // Appends the line to the developer log file, creating the file first when it does not exist.
    static void WriteToDevLog(std::string_view msg);
    // Creates (or replaces) the developer log file with its header lines.
    static void CreateDevLog();

    // Where on-screen lines go. The default is the engine's debug overlay in development builds; an empty
    // function restores the default.
    static void SetScreenSink(std::function<void(std::string_view)> sink);
    // Where platform log lines go (isError: the platform's error log). The default writes information to
    // standard output and errors to standard error; an empty function restores it.
    static void SetPlatformSink(std::function<void(std::string_view line, bool isError)> sink);

private:
    static void Write(bool isError, std::string_view msg);
};
