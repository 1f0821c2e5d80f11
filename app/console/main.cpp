// skerry-console: the headless debug and cheat console over the real game. Reads commands from standard input
// or --script FILE, one per line; "#" starts a comment. Command output goes to standard output; the game's log
// lines join it after "log on". With --autoplay it plays a whole game by itself instead (see Autoplay.h).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/Autoplay.h"
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "core/DesignerData.h"
#include "engine/QuitSignals.h"

namespace {
// Cuts the line at the first "#", even inside a word, then splits at whitespace: "world 7#x" gives
// "world" and "7". With no "#", find returns npos and substr keeps the whole line. There is no
// quoting, so an argument cannot contain a space.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

const char* UsageText() {
    return "usage: skerry-console [--data DIR] [--data-dir DIR] [--script FILE] [--strict] [--size WxH]\n"
           "                      [--safe-area L,T,R,B]\n"
           "       skerry-console --autoplay [--seed S] [--schedule active|casual] [--max-days D] [--until TEXT] "
           "[--trace]\n"
           "                      [--continue] [--by-touch [--shots DIR]]\n"
           "                      [--data DIR] [--data-dir DIR]\n";
}

// The defaults stand for a bare command line: an empty script means standard input, and hasInsets
// tells "no insets given" apart from four zeros.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::string script;
    bool strict = false;
    int width = 540;
    int height = 960;
    bool hasInsets = false;
    float insets[4] = {0, 0, 0, 0};
    bool autoplay = false;
    Autoplay::Settings play;
};

// Throws std::invalid_argument for a bad command line.
Options Parse(int argc, char** argv) {
    Options options;
    // Takes i by reference and moves it onto the value, so the loop's own ++i lands on the next
    // flag. For "--script a.txt --strict", i goes from 1 to 2 here and the loop continues at 3.
    // The value is taken as it is, even if it looks like a flag.
    auto value = [&](int& i, const std::string& flag) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Unlike the other options, this one takes effect during parsing, so the folder is set
        // before main calls ConsoleSession::Prepare.
        if (arg == "--data")
            DesignerData::SetFolder(value(i, arg));
        else if (arg == "--data-dir")
            options.dataDir = value(i, arg);
        else if (arg == "--script")
            options.script = value(i, arg);
        else if (arg == "--strict")
            options.strict = true;
        else if (arg == "--size") {
            const std::string size = value(i, arg);
            // For "540x960" x is 3, so the width is read from "540" and the height from the text
            // after the x, "960".
            const auto x = size.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT, e.g. 540x960");
            options.width = ConsoleText::ParseInt<int>(size.substr(0, x), "--size width");
            options.height = ConsoleText::ParseInt<int>(size.substr(x + 1), "--size height");
            if (options.width <= 0 || options.height <= 0 || options.width > 8192 || options.height > 8192)
                throw std::invalid_argument("--size must be between 1x1 and 8192x8192");
        } else if (arg == "--safe-area") {
            // Insets in pixels from the left, top, right and bottom edges.
            std::string text = value(i, arg);
            // With the commas turned into spaces, >> can read the four numbers in turn:
            // "0,80,0,40" becomes "0 80 0 40". Fewer than four make a read fail, which throws.
            std::replace(text.begin(), text.end(), ',', ' ');
            std::istringstream in(text);
            for (float& inset : options.insets)
                if (!(in >> inset) || inset < 0) throw std::invalid_argument("--safe-area takes L,T,R,B in pixels");
            options.hasInsets = true;
        } else if (arg == "--autoplay")
            options.autoplay = true;
        else if (arg == "--seed")
            options.play.seed = ConsoleText::ParseInt<std::uint32_t>(value(i, arg), "--seed");
        else if (arg == "--continue")
            options.play.continueSaved = true;
        else if (arg == "--trace")
            options.play.trace = true;
        else if (arg == "--by-touch")
            options.play.byTouch = true;
        else if (arg == "--shots")
            options.play.shotsDir = value(i, arg);
        else if (arg == "--until")
            options.play.until = value(i, arg);
        else if (arg == "--schedule") {
            const std::string schedule = value(i, arg);
            if (schedule == "active")
                options.play.schedule = Autoplay::Schedule::Active;
            else if (schedule == "casual")
                options.play.schedule = Autoplay::Schedule::Casual;
            else
                throw std::invalid_argument("--schedule is active or casual, not '" + schedule + "'");
        } else if (arg == "--max-days") {
            options.play.maxDays = ConsoleText::ParseNumber(value(i, arg), "--max-days");
            // Written as a negated comparison so that NaN, which compares false with everything,
            // would be refused too.
            if (!(options.play.maxDays > 0.0)) throw std::invalid_argument("--max-days must be above 0");
        } else
            throw std::invalid_argument("unknown option '" + arg + "'");
    }
    // Checked after the loop because --shots may come before --by-touch on the command line.
    if (!options.play.shotsDir.empty() && !options.play.byTouch)
        throw std::invalid_argument("--shots needs --by-touch");
    return options;
}

// Runs the command lines; returns the exit status.
int RunCommands(std::istream& in, FILE* output, bool strict) {
    // A quit signal interrupts the read, or is seen before the next line: the game is then closed (and saved).
    for (std::string line; !engine::QuitSignals::Received() && std::getline(in, line);) {
        const auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        // Each command gets its own buffer. The session holds a pointer to it only while the
        // command runs and is given nullptr below, before the buffer goes out of scope at the end
        // of the iteration.
        std::ostringstream out;
        ConsoleSession::SetOutput(&out);
        const Command* command = ConsoleCommands::Find(tokens[0]);
        int result = 0;
        if (command == nullptr) {
            out << "error: unknown command '" << tokens[0] << "' (try help)\n";
            result = 1;
        } else {
            try {
                // The command gets its arguments without its own name: "world 7" runs it with just
                // "7".
                result = command->run(std::vector<std::string>(tokens.begin() + 1, tokens.end()), out);
            } catch (const std::exception& e) {
                // What the command wrote before it threw stays in the buffer, so the error line
                // follows that partial output.
                out << "error: " << e.what() << "\n";
                result = 1;
            }
        }
        ConsoleSession::SetOutput(nullptr);
        // The process's stdout now leads to standard error; flushing it first lets stray prints
        // made during the command come out before the command's own text.
        std::fflush(stdout);
        const std::string text = out.str();
        std::fwrite(text.data(), 1, text.size(), output);
        std::fflush(output);
        // Tested only after the text is written, so the message of the failing command is still
        // seen. Without strict, a failed command does not stop the run.
        if (result != 0 && strict) return 1;
    }
    // End of input and a quit signal both count as success, as do earlier failures when strict is
    // off.
    return 0;
}

// Ignores its arguments, so "help world" prints the same full list as "help".
SKERRY_CONSOLE_COMMAND("help", "help", [](const std::vector<std::string>&, std::ostream& out) {
    for (const auto& [name, command] : ConsoleCommands::All()) out << command.usage << "\n";
    return 0;
});
} // namespace

// Exit status 2 means a bad command line. Status 1 covers a failed setup, an exception, a strict
// stop or an autoplay run that neither won nor reached its milestone; 0 is everything else.
int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "skerry-console: " << e.what() << "\n" << UsageText();
        return 2;
    }

    // Anything else that writes to the process's standard output goes to standard error instead, so that
    // standard output carries only what the commands print.
    std::fflush(stdout);
    // The copy has to be made before dup2 below redirects descriptor 1, because it is what still
    // leads to the original standard output.
    const int outputFd = ::dup(STDOUT_FILENO);
    FILE* output = outputFd >= 0 ? ::fdopen(outputFd, "w") : nullptr;
    if (output == nullptr || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::cerr << "skerry-console: cannot set up the output streams\n";
        return 1;
    }

    engine::QuitSignals::Install();
    int status = 0;
    try {
        ConsoleSession::Prepare(options.dataDir);
        ConsoleSession::SetScreen(options.width, options.height);
        if (options.hasInsets)
            ConsoleSession::SetSafeAreaInsets(options.insets[0], options.insets[1], options.insets[2],
                                              options.insets[3]);
        if (options.autoplay) {
            std::ostringstream out;
            ConsoleSession::SetOutput(&out);
            // Lines from the bot bypass the session's buffer, which this branch never prints.
            // Flushing after each line lets a reader on a pipe follow a long game as it is played.
            Autoplay bot(options.play, [output](const std::string& line) {
                std::fwrite(line.data(), 1, line.size(), output);
                std::fputc('\n', output);
                std::fflush(output);
            });
            const Autoplay::Result result = bot.Run();
            status = result.won || result.stoppedAtMilestone ? 0 : 1;
            ConsoleSession::SetOutput(nullptr);
        } else {
            std::ifstream file;
            if (!options.script.empty()) {
                // Only a regular file of a sensible size: a folder or /dev/zero is no script.
                constexpr std::uintmax_t MaxScriptBytes = 16 * 1024 * 1024;
                std::error_code error;
                // This status is local to the block and hides the int outside it; the exit status
                // is assigned after the block ends. The check follows symbolic links, so a link to
                // a regular file is accepted.
                const auto status = std::filesystem::status(options.script, error);
                if (error || !std::filesystem::is_regular_file(status))
                    throw std::runtime_error("cannot read script " + options.script + ": not a regular file");
                // A script of exactly 16777216 bytes still passes. If the size cannot be read,
                // file_size returns the largest uintmax_t and the test is true as well.
                if (std::filesystem::file_size(options.script, error) > MaxScriptBytes || error)
                    throw std::runtime_error("cannot read script " + options.script + ": larger than any script");
                file.open(options.script);
                if (!file) throw std::runtime_error("cannot read script " + options.script);
            }
            status = RunCommands(options.script.empty() ? std::cin : file, output, options.strict);
        }
        // Reached after a strict stop and after a quit signal too, since RunCommands returns
        // normally in both cases. An exception skips it.
        ConsoleSession::Finish();
    } catch (const std::exception& e) {
        // Designer-data errors name the file, the entry and what is wrong.
        std::fprintf(output, "error: %s\n", e.what());
        // Sets the status instead of returning, so that the stream below is still closed.
        status = 1;
    }
    std::fclose(output);
    return status;
}
