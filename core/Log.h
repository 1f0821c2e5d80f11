// The only logging entry points of the game. Lines begin with "(Class.Operation)".
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

class Log {
public:
    static void Print(std::string_view line);
    static void PrintError(std::string_view line);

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
    static inline bool DoDevLog = false;
};
