// Damaged save files of the current layout fail the load instead of loading as a smaller world: cuts, bit
// flips, bytes left over, files that are not files; the trailer's seed and checksum.
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "SaveFixture.h"
#include "persistence/FileHeader.h"
#include "persistence/SaveTrailer.h"
#include "persistence/UserDataSections.h"

namespace {

class DamageTest : public SaveTest {
protected:
    // A played-in world saved; returns the user-data file's bytes.
    std::string SaveRichWorld() {
        SaveWorld::Regenerate(1234);
        SaveWorld::Populate();
        Game::WorldSeed = 1234;
        Game::Session = std::make_unique<Game::Data>();
        Game::SaveAll();
        return FileBytes("UserData");
    }
    // Loads the user data from these bytes over a fresh world; whether it loaded and what was recorded.
    bool Loads(const std::string& bytes) {
        SaveWorld::Regenerate(1234);
        Game::ClearSession();
        lines.clear();
        WriteBytes("UserData", bytes);
        return Game::TryLoadUserData();
    }
    // Where each section ends in the file (after the header), as the writer lays them out.
    static std::vector<std::size_t> SectionEnds(const std::string& bytes) {
        std::istringstream header(bytes);
        FileHeader::Load(header);
        std::vector<std::size_t> ends;
        std::ostringstream out;
        for (const UserDataSection& section : UserDataSections()) {
            section.Save(out);
            ends.push_back(static_cast<std::size_t>(header.tellg()) + out.str().size());
        }
        return ends;
    }
};

} // namespace

TEST_F(DamageTest, ACutAtAnySectionBoundaryOrInsideARecordFailsTheLoad) {
    const std::string bytes = SaveRichWorld();
    const std::vector<std::size_t> ends = SectionEnds(bytes);
    ASSERT_EQ(ends.back() + SaveTrailer::Size, bytes.size());
    ASSERT_TRUE(Loads(bytes)) << AllLines();

    std::vector<std::size_t> cuts(ends.begin(), ends.end() - 1); // every boundary but the last
    cuts.push_back(ends[0] - 3);                                 // inside the pool's record
    cuts.push_back(ends[1] + 5);                                 // inside the camera record
    cuts.push_back(bytes.size() - 5);                            // inside the trailer
    for (const std::size_t cut : cuts) {
        EXPECT_FALSE(Loads(bytes.substr(0, cut))) << "cut at " << cut;
        EXPECT_EQ(Game::Errors, (std::vector<LoadingError>{LoadingError::UserDataCorrupted})) << cut;
    }
    // Without its trailer the file is still whole (as an older build wrote it) and loads.
    EXPECT_TRUE(Loads(bytes.substr(0, ends.back()))) << AllLines();
}

TEST_F(DamageTest, FlippedBitsAndBytesLeftOverAreDamage) {
    const std::string bytes = SaveRichWorld();
    for (std::size_t i = 0; i < 40; ++i) {
        std::string flipped = bytes;
        const std::size_t at = 21 + i * (bytes.size() - 22) / 40; // past the header's name and time
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (i % 8)));
        EXPECT_FALSE(Loads(flipped)) << "bit " << i % 8 << " of byte " << at;
    }
    EXPECT_TRUE(LoggedStartingWith("E (Game.LoadUserData) Loading user data has failed with message: "
                                   "(SaveTrailer.Remove) The file's checksum does not match"))
        << AllLines();

    // Bytes after the last record, with or without a trailer after them.
    const std::string body = bytes.substr(0, bytes.size() - SaveTrailer::Size);
    std::string padded = body + std::string("\x01\x02\x03", 3);
    EXPECT_FALSE(Loads(padded));
    EXPECT_TRUE(LoggedStartingWith("E (Game.LoadUserData) Loading user data has failed with message: (Game.Load) "
                                   "UserData: 3 bytes are left over"))
        << AllLines();
    SaveTrailer::Append(padded, 1234);
    EXPECT_FALSE(Loads(padded));
    EXPECT_FALSE(Loads(bytes + "x"));
}

TEST_F(DamageTest, TheGameDataFileIsHeldToItsLayoutToo) {
    SaveRichWorld();
    const std::string game = FileBytes("GameData");
    const std::string body = game.substr(0, game.size() - SaveTrailer::Size);
    for (const std::string& damaged :
         {game.substr(0, game.size() - 20), body + "zz", body.substr(0, body.size() - 1)}) {
        Game::ClearSession();
        WriteBytes("GameData", damaged);
        EXPECT_FALSE(Game::TryLoadGameData()) << damaged.size();
        EXPECT_EQ(Game::Errors, (std::vector<LoadingError>{LoadingError::GameDataCorrupted}));
    }
    Game::ClearSession();
    WriteBytes("GameData", body);
    EXPECT_TRUE(Game::TryLoadGameData());
}

TEST_F(DamageTest, TheSeedTravelsInTheTrailer) {
    std::string bytes = SaveRichWorld();
    EXPECT_EQ(Game::SavedSeed(), 1234u);
    EXPECT_EQ(SaveTrailer::PeekSeed(bytes), 1234u);
    bytes[30] = static_cast<char>(bytes[30] ^ 1);
    WriteBytes("UserData", bytes);
    EXPECT_EQ(Game::SavedSeed(), std::nullopt) << "a damaged file names no seed";
    std::filesystem::remove(Game::PersistentFilePath("UserData"));
    EXPECT_EQ(Game::SavedSeed(), std::nullopt);
    // The checksum is the standard CRC-32.
    EXPECT_EQ(SaveTrailer::Crc32("123456789"), 0xCBF43926u);
}

TEST_F(DamageTest, WhatIsNotARegularSaveFileFailsAtOnceWithoutReading) {
    const auto path = Game::PersistentFilePath("UserData");
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"larger than any save",
         [&] {
             std::ofstream out(path, std::ios::binary);
             out.seekp(AtomicFileWriter::MaxReadBytes);
             out.put('x');
         }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(path);
        c.make();
        Game::ClearSession();
        EXPECT_FALSE(Game::TryLoadUserData()) << c.name;
        EXPECT_EQ(Game::Errors, (std::vector<LoadingError>{LoadingError::UserDataCorrupted})) << c.name;
        EXPECT_EQ(Game::SavedSeed(), std::nullopt) << c.name;
    }
    std::filesystem::remove_all(path);
}

TEST_F(DamageTest, NumbersNoSaveHoldsAreDamage) {
    const std::string bytes = SaveRichWorld();
    const double food = ResourcePool::Assets()["food"].amount;
    auto encoded = [](double value) {
        std::string out;
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
        return out;
    };
    const std::string body = bytes.substr(0, bytes.size() - SaveTrailer::Size);
    const std::size_t at = body.find(encoded(food));
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(body.find(encoded(food), at + 1), std::string::npos) << "the amount's bytes must be unique";
    // The checksum is made again, so only the value itself can fail the load.
    auto withFood = [&](double value) {
        std::string damaged = body;
        damaged.replace(at, 8, encoded(value));
        SaveTrailer::Append(damaged, 1234);
        return damaged;
    };
    ASSERT_TRUE(Loads(withFood(food + 1.0))) << AllLines();
    ASSERT_TRUE(Loads(withFood(-1e-9))) << "rounding below zero is no damage";
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), -5.0}) {
        EXPECT_FALSE(Loads(withFood(value))) << value;
        EXPECT_EQ(Game::Errors, (std::vector<LoadingError>{LoadingError::UserDataCorrupted})) << value;
    }
}
