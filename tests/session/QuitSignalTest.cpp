// SIGTERM, SIGINT and SIGHUP end both programs the way closing the window does: a pause, which saves, then
// a normal exit. Runs the built programs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Program(const char* name) { return fs::path(SKERRY_BINARY_DIR) / "app" / name; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every developer log of the folder, one after the other.
std::string DevLogs(const fs::path& folder) {
    std::string all;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".devlog") all += ReadAll(entry.path());
    return all;
}

class QuitSignalTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("skerry-signal-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Starts the program with its standard input from a pipe (kept open) and its output in a file.
    pid_t Start(const fs::path& program, std::vector<std::string> arguments, const std::string& input = "") {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(pipeFds[0], STDIN_FILENO);
            ::close(pipeFds[1]);
            const std::string out = (folder / "output.txt").string();
            std::FILE* file = std::fopen(out.c_str(), "w");
            if (file) {
                ::dup2(fileno(file), STDOUT_FILENO);
                ::dup2(fileno(file), STDERR_FILENO);
            }
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (auto& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[0]);
        input_ = pipeFds[1];
        if (!input.empty() && ::write(input_, input.data(), input.size()) < 0) return -1;
        return pid;
    }
    // Waits until the file exists (the new world's first save), at most 60 s.
    bool WaitFor(const fs::path& file) {
        for (int i = 0; i < 6000; ++i) {
            if (fs::exists(file)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Sends the signal and returns the exit status (-1 when the program did not exit normally).
    int Stop(pid_t pid, int signal) {
        ::kill(pid, signal);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(input_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    int input_ = -1;
};

} // namespace

TEST_F(QuitSignalTest, TheGameSavesAndExitsOnEachQuitSignal) {
    if (!fs::exists(Program("skerry"))) GTEST_SKIP() << "skerry is not built";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove_all(folder / "data");
        const pid_t pid =
            Start(Program("skerry"), {"--headless", "--frames", "100000000", "--data-dir", (folder / "data").string()});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitFor(folder / "data" / "GameData.savb"));
        EXPECT_EQ(Stop(pid, signal), 0) << strsignal(signal);
        const std::string output = ReadAll(folder / "output.txt");
        EXPECT_NE(output.find("(SceneController.OnGameExit) Game exit!"), std::string::npos)
            << strsignal(signal) << output;
    }
}

TEST_F(QuitSignalTest, TheConsoleClosesItsGameWhichSavesOnAQuitSignal) {
    if (!fs::exists(Program("skerry-console"))) GTEST_SKIP() << "skerry-console is not built";
    // The console waits for its next command when the signal comes.
    const pid_t pid =
        Start(Program("skerry-console"), {"--data-dir", (folder / "data").string()}, "new 5\nframes 30\n");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitFor(folder / "data" / "GameData.savb"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Stop(pid, SIGTERM), 0) << ReadAll(folder / "output.txt");
    EXPECT_NE(DevLogs(folder / "data").find("(SceneController.OnGameExit) Game exit!"), std::string::npos);
}
