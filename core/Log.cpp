/*
 * Writes lines to stdout or stderr with an explicit length, since a string_view need not be
 * null-terminated.
 */
#include "core/Log.h"

#include <cstdio>

void Log::Print(std::string_view line) { std::fprintf(stdout, "%.*s\n", static_cast<int>(line.size()), line.data()); }

void Log::PrintError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
