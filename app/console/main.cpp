// skerry-console: the headless debug console. Reads commands from standard input or --script FILE, one per line;
// "#" starts a comment. Command output goes to standard output, log lines to standard error.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/ConsoleCommands.h"
#include "core/DesignerData.h"

namespace {
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

int Usage() {
    std::cerr << "usage: skerry-console [--data DIR] [--script FILE]\n";
    return 2;
}

SKERRY_CONSOLE_COMMAND("help", "help", [](const std::vector<std::string>&, std::ostream& out) {
    for (const auto& [name, command] : ConsoleCommands::All()) out << command.usage << "\n";
    return 0;
});
} // namespace

int main(int argc, char** argv) {
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc)
            DesignerData::SetFolder(argv[++i]);
        else if (arg == "--script" && i + 1 < argc)
            script = argv[++i];
        else
            return Usage();
    }

    // Log lines are written to the process's standard output; move them to standard error so that standard
    // output carries only what the commands print.
    std::fflush(stdout);
    const int outputFd = ::dup(STDOUT_FILENO);
    FILE* output = outputFd >= 0 ? ::fdopen(outputFd, "w") : nullptr;
    if (output == nullptr || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::cerr << "error: cannot set up the output streams\n";
        return 1;
    }

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(output, "error: cannot read script %s\n", script.c_str());
            std::fclose(output);
            return 1;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;

    int failures = 0;
    for (std::string line; std::getline(in, line);) {
        const auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        std::ostringstream out;
        const Command* command = ConsoleCommands::Find(tokens[0]);
        int result = 0;
        if (command == nullptr) {
            out << "error: unknown command '" << tokens[0] << "' (try help)\n";
            result = 1;
        } else {
            try {
                result = command->run(std::vector<std::string>(tokens.begin() + 1, tokens.end()), out);
            } catch (const std::exception& e) {
                out << "error: " << e.what() << "\n";
                result = 1;
            }
        }
        if (result != 0) ++failures;
        std::fflush(stdout);
        const std::string text = out.str();
        std::fwrite(text.data(), 1, text.size(), output);
        std::fflush(output);
    }
    std::fclose(output);
    return failures == 0 ? 0 : 1;
}
