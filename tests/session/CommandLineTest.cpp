// Runs the built skerry program the way a player or CI does: headless twice, a screenshot, bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
// The status stays -1 when there is no exit code to report, so it can't be mistaken for one of the
// codes 0, 1 or 2 that the tests expect.
struct Result {
    int status = -1;
    std::string output;
};

std::filesystem::path Program() { return std::filesystem::path(SKERRY_BINARY_DIR) / "app" / "skerry"; }

// The program's path is quoted for the shell, so spaces in it survive. Callers quote paths inside
// the arguments themselves. The error stream is merged into the output, so the tests find messages
// from either stream in one string.
Result RunSkerry(const std::string& arguments) {
    Result result;
    const std::string command = "'" + Program().string() + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    // The output is read to its end before pclose, because closing the pipe early could stop the
    // program while it is still writing.
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    // The value from pclose is a wait status that has to be decoded: on Linux an exit code of 1
    // arrives as 256.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// Gives each test a temporary folder of its own. The test's name and the process id are part of
// the folder's name, so tests running in parallel don't share saves.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp at once and the test body doesn't run. TearDown still does, but
        // folder is then empty and there is nothing to remove.
        if (!std::filesystem::exists(Program())) GTEST_SKIP() << "skerry is not built";
        folder = std::filesystem::temp_directory_path() /
                 ("skerry-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        // Process ids are reused, so a folder of the same name may remain from an aborted run; its
        // saves would make a new player look like a returning one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed clean-up there instead of throwing out
        // of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string DataDir() const { return "--data-dir '" + (folder / "data").string() + "'"; }
    std::filesystem::path folder;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
} // namespace

TEST_F(CommandLineTest, HeadlessRunStartsANewWorldThenTheSameFolderReturns) {
    const Result first = RunSkerry("--headless --frames 600 " + DataDir());
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Contains(first.output, "(SceneController.OnGameEnter) Game enter!")) << first.output;
    EXPECT_TRUE(Contains(first.output, "(SceneController.Init) New player!"));
    EXPECT_TRUE(Contains(first.output, "(SceneController.OnGameExit) Game exit!"));
    bool devlog = false;
    // The log is looked for by its extension, so the test doesn't depend on the rest of its name.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
        devlog = devlog || entry.path().extension() == ".devlog";
    EXPECT_TRUE(devlog);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "UserData.savb"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "GameData.savb"));

    // The same data folder is passed again, so the saves of the first run are what turns the new
    // player into a returning one.
    const Result second = RunSkerry("--headless --frames 120 " + DataDir());
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(Contains(second.output, "(SceneController.Init) Returning player!")) << second.output;
    EXPECT_TRUE(Contains(second.output, "(SceneController.OnGameEnter) Game enter!"));
}

TEST_F(CommandLineTest, ScreenshotWritesAPngOfTheAskedSize) {
    const auto file = folder / "shot.png";
    const Result run = RunSkerry("--screenshot '" + file.string() + "' --frames 40 --size 270x480 " + DataDir());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(file, std::ios::binary);
    // Enough for both sizes: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then 4 each
    // for width and height. A shorter file fails the stream check below.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    ASSERT_TRUE(in);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, head.begin()));
    // IHDR: width and height, big-endian, right after the chunk's length and type.
    const auto be32 = [&](int at) {
        // The bytes are promoted to int before shifting. For a width of 270 they are 0, 0, 1 and
        // 14, which gives 256 + 14.
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), 270);
    EXPECT_EQ(be32(20), 480);
}

TEST_F(CommandLineTest, DesignerDataErrorIsReportedAndExitsWithOne) {
    const auto bad = folder / "tables";
    std::filesystem::create_directories(bad);
    // The real tables are copied so that the one replaced below is the only bad one.
    for (const auto& entry : std::filesystem::directory_iterator(SKERRY_SOURCE_DATA_DIR))
        std::filesystem::copy_file(entry.path(), bad / entry.path().filename());
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the program starts. The type is a number where the game's tables use a string.
    std::ofstream(bad / "resources.json", std::ios::trunc) << R"({"resources": [ {"type": 5} ]})";
    const Result run = RunSkerry("--headless --frames 60 --data '" + bad.string() + "' " + DataDir());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(Contains(run.output, "resources.json")) << run.output;
    EXPECT_TRUE(Contains(run.output, "entry 0")) << run.output;
    // Nothing of the aborted start was kept: the next start is still a first-time player's.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "GameData.savb"));
}

TEST_F(CommandLineTest, UnknownOptionsAndBadValuesShowTheUsage) {
    // The cases cover an unknown option, missing, negative, malformed and empty values, and an
    // interface dump asked for without the development option.
    for (const char* arguments : {"--bogus", "--frames", "--frames -3", "--size 12", "--seed x", "--camera 1 2",
                                  "--data-dir ''", "--ui-dump ui.txt", "--dev --ui-dump ''"}) {
        const Result run = RunSkerry(arguments);
        // Usage errors exit with 2, which keeps them apart from the 1 of a designer data error.
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(Contains(run.output, "usage: skerry")) << arguments;
    }
}

TEST_F(CommandLineTest, DevelopmentRunWritesTheInterfaceDumpOfTheGameScene) {
    const auto dump = folder / "ui.txt";
    const Result run = RunSkerry("--headless --frames 120 --dev --ui-dump '" + dump.string() + "' " + DataDir());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    // No size is passed, so this is the default screen; the fields of a line are separated by
    // tabs.
    EXPECT_TRUE(Contains(text.str(), "screen\t540\t960\n")) << text.str();
    EXPECT_TRUE(Contains(text.str(), "scene\t1\tGame\n")) << text.str();
    // A new player is welcomed first: the message's button is what a finger can press.
    EXPECT_TRUE(Contains(text.str(), "\ttap\tNotifications/Tutorial/Box/ContinueButton\t")) << text.str();
}
