/*
 * Drives the key-value store through its file and checks what comes back through the typed
 * getters, the dirty flag, the exact bytes on disk and the log. The store is reached through
 * static functions, so its state outlives a test; each test or table case therefore starts with a
 * TempFolder, which points the store at an empty folder and reloads it. Tests that count
 * complaints also hold a LogCapture. A typical path is set, Save, Reload, get: without the Reload
 * a getter would only prove what is in memory.
 */
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Log.h"
#include "engine/Settings.h"

using engine::Settings;

namespace {
// Binary mode keeps line ends as they are, so callers can compare exact bytes. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream closes when the function returns, so the content is in the file before the store
// looks at it.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// The sink holds `this`, so the destructor puts an empty sink in its place; otherwise later log
// lines would go into a dead vector.
struct LogCapture {
    LogCapture() {
        Log::SetPlatformSink([this](std::string_view line, bool) {
            // Lines from other parts of the engine are dropped, so the tests can expect exact
            // counts.
            if (line.find("(Settings.") != std::string_view::npos) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetPlatformSink({}); }
    std::vector<std::string> lines; // the store's own lines
};
} // namespace

TEST(Settings, ValuesSurviveSaveAndReadBackBitForBit) {
    TempFolder folder;
    // Values that lose bits easily: two without an exact binary form, one just above the smallest
    // normal float, the largest float, the smallest denormal and negative zero.
    const float floats[] = {0.1f, 1.0f / 3.0f, -2.5e-38f, 3.4028235e38f, 1e-45f, -0.0f};
    Settings::SetInt("FirstTimePlayer", 0);
    Settings::SetInt("Seed", 2147483646);
    Settings::SetInt("Player Rating", -7);
    for (std::size_t i = 0; i < std::size(floats); ++i) Settings::SetFloat("f" + std::to_string(i), floats[i]);
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(Settings::Dirty());

    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("FirstTimePlayer", 1), 0);
    EXPECT_EQ(Settings::GetInt("Seed"), 2147483646);
    EXPECT_EQ(Settings::GetInt("Player Rating"), -7);
    // The default 9.0f is not in the list, so a lost key fails. Bits are compared because -0.0f ==
    // 0.0f would hide a lost sign.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Settings::GetFloat("f" + std::to_string(i), 9.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
    // Missing keys and keys of the other type read as the default.
    EXPECT_EQ(Settings::GetInt("Missing", 42), 42);
    EXPECT_EQ(Settings::GetFloat("Seed", 1.5f), 1.5f);
    EXPECT_EQ(Settings::GetInt("f0", 3), 3);
}

TEST(Settings, DeleteKeyAndDeleteAllReachTheFile) {
    TempFolder folder;
    Settings::SetInt("A", 1);
    Settings::SetInt("B", 2);
    Settings::Save();
    Settings::DeleteKey("A");
    EXPECT_FALSE(Settings::HasKey("A"));
    Settings::Save();
    // DeleteKey has already changed the values in memory; only reading the file again shows that
    // Save carried the deletion over and kept B.
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("A"));
    EXPECT_TRUE(Settings::HasKey("B"));
    Settings::DeleteAll();
    Settings::Save();
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("B"));
}

TEST(Settings, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    Settings::SetInt("Seed", 5);
    ASSERT_TRUE(Settings::Save());
    // One header line, then a line per value: type letter, key and value, parted by tabs and
    // closed by a newline.
    EXPECT_EQ(ReadFile(Settings::FilePath()), "SkerrySettings 1\ni\tSeed\t5\n");
    EXPECT_FALSE(std::filesystem::exists(Settings::FilePath().string() + ".tmp"));
    // Nothing changed: nothing written.
    const auto stamp = std::filesystem::last_write_time(Settings::FilePath());
    // Setting the value a key already has does not count as a change, so the store stays clean and
    // Save still returns true.
    Settings::SetInt("Seed", 5);
    EXPECT_FALSE(Settings::Dirty());
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(std::filesystem::last_write_time(Settings::FilePath()), stamp);
}

TEST(Settings, FailedSaveKeepsThePreviousFileAndStaysDirty) {
    TempFolder folder;
    LogCapture log;
    Settings::SetInt("Seed", 1);
    ASSERT_TRUE(Settings::Save());
    // The temporary file's name is taken by a folder: the write cannot even start.
    std::filesystem::create_directory(Settings::FilePath().string() + ".tmp");
    Settings::SetInt("Seed", 2);
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(Settings::Dirty());
    // The new value was bound for the temporary file, so the old file still holds Seed 1 and the
    // store stays dirty with Seed 2.
    EXPECT_EQ(ReadFile(Settings::FilePath()), "SkerrySettings 1\ni\tSeed\t1\n");
    // The first, successful save logs nothing; the single line comes from the failed one.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("(Settings.Save)"), std::string::npos);
}

TEST(Settings, WhatAnEditorOrACutLeavesCostsOnlyTheLinesItDamaged) {
    const std::string header = "SkerrySettings 1\n";
    const std::string good = "i\tFirstTimePlayer\t0\ni\tSeed\t77\n";
    struct Case {
        const char* name;
        std::string content;
        std::size_t logLines;
    };
    // Each content must still yield FirstTimePlayer 0 and Seed 77; logLines is 1 where a line is
    // damaged or unknown and 0 where the difference is harmless. The garbage case passes its
    // length of 4 because the bytes begin with a NUL, which would otherwise end the string at
    // once.
    const std::vector<Case> cases = {
        {"as written", header + good, 0},
        {"CRLF line ends", "SkerrySettings 1\r\ni\tFirstTimePlayer\t0\r\ni\tSeed\t77\r\n", 0},
        {"byte-order mark", "\xEF\xBB\xBF" + header + good, 0},
        {"blank lines", "\n" + header + "\n\n" + good + "\n\n", 0},
        {"no header", good, 0},
        {"repeated key, the last wins", header + "i\tSeed\t5\n" + good, 0},
        {"cut in the last line", header + good + "i\tMusicVol", 1},
        {"unknown line", header + "colour\tblue\n" + good, 1},
        {"unknown type", header + good + "s\tName\t7\n", 1},
        {"integer with a fraction", header + good + "i\tScore\t1.5\n", 1},
        {"integer too large", header + good + "i\tScore\t99999999999\n", 1},
        {"integer with trailing text", header + good + "i\tScore\t12 \n", 1},
        {"empty integer", header + good + "i\tScore\t\n", 1},
        {"bad float", header + good + "f\tVolume\tloud\n", 1},
        {"control character in key",
         header + good +
             "i\tSc\x01"
             "ore\t3\n",
         1},
        {"type longer than one letter", header + good + "int\tScore\t3\n", 1},
        {"binary garbage between",
         header + "i\tFirstTimePlayer\t0\n" + std::string("\x00\xff\xfe\n", 4) + "i\tSeed\t77\n", 1},
        {"another header version", "SkerrySettings 2\n" + good, 1},
    };
    for (const auto& [name, content, logLines] : cases) {
        TempFolder folder;
        LogCapture log;
        // TempFolder has already called Reload on an empty folder, yet the getters below see this
        // content: the store reads its file at the first access, not in Reload. The write must
        // therefore come before the first getter.
        WriteFile(Settings::FilePath(), content);
        // The defaults 1 and -1 differ from the expected 0 and 77, so a good line dropped along
        // with a bad one is noticed.
        EXPECT_EQ(Settings::GetInt("FirstTimePlayer", 1), 0) << name;
        EXPECT_EQ(Settings::GetInt("Seed", -1), 77) << name;
        EXPECT_FALSE(Settings::HasKey("Score")) << name;
        EXPECT_EQ(log.lines.size(), logLines) << name;
        // The next save writes the file whole again.
        Settings::SetInt("Score", 4);
        ASSERT_TRUE(Settings::Save()) << name;
        // Score was set last but stands between the other two, as the lines are in key order.
        // Damaged lines are not carried over.
        EXPECT_EQ(ReadFile(Settings::FilePath()), header + "i\tFirstTimePlayer\t0\ni\tScore\t4\ni\tSeed\t77\n") << name;
    }
}

TEST(Settings, KeysThatCannotBeStoredAreRefused) {
    TempFolder folder;
    LogCapture log;
    // A tab or a newline inside a key would break the line format; the empty key and one of 65
    // characters are refused as well.
    for (const std::string& key :
         {std::string(), std::string("tab\tkey"), std::string("line\nbreak"), std::string(65, 'k')}) {
        Settings::SetInt(key, 1);
        EXPECT_FALSE(Settings::HasKey(key));
    }
    // One line for each of the four refused sets; asking HasKey about such a key logs nothing.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_FALSE(Settings::Dirty());
    EXPECT_TRUE(Settings::IsValidKey("Player Rating"));
}

TEST(Settings, MissingFileReadsAsEmptyWithoutComplaint) {
    TempFolder folder;
    LogCapture log;
    // This read makes the store look for its file, so the log is checked only afterwards.
    EXPECT_EQ(Settings::GetInt("FirstTimePlayer", 1), 1);
    EXPECT_TRUE(log.lines.empty());
}
