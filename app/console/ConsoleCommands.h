// The console's command registry: each file registers its commands with SKERRY_CONSOLE_COMMAND.
#pragma once
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct Command {
    std::string name;
    std::string usage; // e.g. "world SEED"
    // Arguments after the name; returns 0 on success. A failure writes one line starting "error: ".
    std::function<int(const std::vector<std::string>& args, std::ostream& out)> run;
};

class ConsoleCommands {
public:
    static bool Register(Command command) {
        auto name = command.name;
        return Registry().emplace(std::move(name), std::move(command)).second;
    }
    static const Command* Find(const std::string& name) {
        auto it = Registry().find(name);
        return it == Registry().end() ? nullptr : &it->second;
    }
    static const std::map<std::string, Command>& All() { return Registry(); }

private:
    static std::map<std::string, Command>& Registry() {
        static std::map<std::string, Command> commands;
        return commands;
    }
};

#define SKERRY_CONSOLE_CONCAT_(a, b) a##b
#define SKERRY_CONSOLE_CONCAT(a, b) SKERRY_CONSOLE_CONCAT_(a, b)
// Registers a command at start-up: SKERRY_CONSOLE_COMMAND("name", "name ARG", [](const auto& args, auto& out) {...});
#define SKERRY_CONSOLE_COMMAND(name, usage, ...)                                                                       \
    static const bool SKERRY_CONSOLE_CONCAT(skerryConsoleCommand_, __LINE__) =                                         \
        ConsoleCommands::Register(Command{name, usage, __VA_ARGS__})
