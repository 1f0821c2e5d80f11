// Runs skerry-console on every script under scripts/ and compares its output with the script's .expected file.
// A script whose first line is "#! ARGS" runs with those arguments instead of --script (the bot runs so).
// SKERRY_UPDATE_EXPECTED=1 writes the output as the new expected file, to review in the diff.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
const std::filesystem::path ScriptFolder = std::filesystem::path(SKERRY_TEST_DIR) / "console" / "scripts";
const std::filesystem::path Console = std::filesystem::path(SKERRY_BINARY_DIR) / "app" / "skerry-console";

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScriptFolder))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ConsoleRun {
    std::string output;
    int status = -1;
};

ConsoleRun RunConsole(const std::string& arguments) {
    const std::string command = "'" + Console.string() + "' " + arguments + " 2>/dev/null";
    ConsoleRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ConsoleScript : public testing::TestWithParam<std::string> {};

TEST_P(ConsoleScript, PrintsTheExpectedOutput) {
    ASSERT_TRUE(std::filesystem::exists(Console)) << Console << " is not built";
    const auto script = ScriptFolder / (GetParam() + ".txt");
    const auto expectedFile = ScriptFolder / (GetParam() + ".expected");
    const std::string text = ReadFile(script);
    std::string arguments = "--script '" + script.string() + "'";
    if (text.rfind("#! ", 0) == 0) arguments = text.substr(3, text.find('\n') - 3);

    const ConsoleRun run = RunConsole(arguments);
    EXPECT_EQ(run.status, 0);
    if (const char* update = std::getenv("SKERRY_UPDATE_EXPECTED"); update && std::string(update) == "1") {
        std::ofstream(expectedFile, std::ios::binary) << run.output;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(expectedFile)) << expectedFile << " is missing";
    EXPECT_EQ(run.output, ReadFile(expectedFile)) << "script " << script;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ConsoleScript, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// With --strict the first bad command ends the run with status 1; without it the run goes on and ends with 0.
TEST(ConsoleStrict, StopsAtTheFirstError) {
    const auto script =
        std::filesystem::temp_directory_path() / ("skerry-console-strict-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << "help\nbogus\nstatus\n";
    const ConsoleRun strict = RunConsole("--strict --script '" + script.string() + "'");
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.output.find("running no"), std::string::npos);
    EXPECT_NE(strict.output.find("error: unknown command 'bogus'"), std::string::npos);
    const ConsoleRun lenient = RunConsole("--script '" + script.string() + "'");
    EXPECT_EQ(lenient.status, 0);
    EXPECT_NE(lenient.output.find("running no\n"), std::string::npos);
    std::filesystem::remove(script);
}
} // namespace
