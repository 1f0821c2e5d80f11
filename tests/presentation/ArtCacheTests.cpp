#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "assets/ArtAtlas.h"
#include "assets/ArtCache.h"
#include "engine/Texture.h"

namespace {
class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("skerry-art-cache-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ArtAtlas::ClearAll();
    }
    void TearDown() override {
        ArtCache::Close();
        ArtAtlas::ClearAll();
        std::filesystem::remove_all(folder);
    }
    // A fresh process's atlas over the pack in the folder.
    void Restart() {
        ArtAtlas::ClearAll();
        ASSERT_TRUE(ArtCache::Open(folder));
    }
    static std::vector<std::uint8_t> Drawn(const std::string& name) {
        ArtImage image;
        EXPECT_TRUE(ArtAtlas::Draw(name, image));
        return image.rgba;
    }
    std::filesystem::path folder;
    const std::vector<std::string> names{"terrain/grass", "fog/frontier", "forest_1", "farm"};
};
} // namespace

TEST_F(ArtCacheTest, PicturesDrawnOnceAreKeptAndReadBackOnlyWhenTheirPixelsAreWanted) {
    Restart();
    for (const auto& name : names) ASSERT_TRUE(ArtAtlas::Tile(name));
    EXPECT_EQ(ArtCache::Count(), names.size());
    std::vector<engine::Sprite> first;
    for (const auto& name : names) first.push_back(ArtAtlas::SpriteOf(name));

    Restart();
    EXPECT_EQ(ArtCache::Count(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const engine::Sprite kept = ArtAtlas::SpriteOf(names[i]);
        EXPECT_EQ(kept.textureSize, first[i].textureSize);
        EXPECT_EQ(kept.pivot, first[i].pivot);
        const auto* pixels = engine::Texture::Pixels(kept.texture);
        ASSERT_NE(pixels, nullptr);
        EXPECT_TRUE(*pixels == Drawn(names[i]));
    }
    // Another art version's pack goes when the cache opens.
    ArtCache::Close();
    std::ofstream(folder / "art-0000000000000000.pack") << "old";
    Restart();
    EXPECT_FALSE(std::filesystem::exists(folder / "art-0000000000000000.pack"));
    EXPECT_EQ(ArtCache::Count(), names.size());
}

TEST_F(ArtCacheTest, ARecordCutShortIsDroppedAndAGarbledPackStartsAnew) {
    Restart();
    for (const auto& name : names) ArtAtlas::Tile(name);
    ArtCache::Close();
    const auto pack = ArtCache::PackPath(folder);
    std::filesystem::resize_file(pack, std::filesystem::file_size(pack) - 10);

    Restart();
    EXPECT_EQ(ArtCache::Count(), names.size() - 1);
    EXPECT_EQ(ArtCache::Find(names.back()), nullptr);
    // Drawn again and appended after the last whole record.
    ASSERT_TRUE(ArtAtlas::Tile(names.back()));
    Restart();
    EXPECT_EQ(ArtCache::Count(), names.size());
    EXPECT_TRUE(*engine::Texture::Pixels(ArtAtlas::SpriteOf(names.back()).texture) == Drawn(names.back()));

    ArtCache::Close();
    std::ofstream(pack, std::ios::binary | std::ios::trunc) << "not a pack at all, but long enough";
    Restart();
    EXPECT_EQ(ArtCache::Count(), 0u);
    ASSERT_TRUE(ArtAtlas::Tile(names.front()));
    EXPECT_EQ(ArtCache::Count(), 1u);
    // A baked pack is only read: what is missing is drawn but not added.
    ArtCache::Close();
    ArtAtlas::ClearAll();
    ASSERT_TRUE(ArtCache::OpenBaked(pack));
    ASSERT_TRUE(ArtAtlas::Tile(names.back()));
    EXPECT_EQ(ArtCache::Count(), 1u);
    EXPECT_FALSE(ArtCache::OpenBaked(folder / "missing.pack"));
}

namespace {
// A picture whose every byte tells its name and place, so a record mixed with another shows.
ArtImage Pattern(int seed, int side) {
    ArtImage image;
    image.width = image.height = side;
    image.pivotX = image.pivotY = static_cast<float>(seed);
    for (int i = 0; i < side * side * 4; ++i) image.rgba.push_back(static_cast<std::uint8_t>(seed * 31 + i));
    return image;
}

// Every record of the pack in the folder is whole and holds the pattern its name says.
void ExpectWholePack(const std::filesystem::path& folder, std::size_t atLeast) {
    ASSERT_TRUE(ArtCache::Open(folder));
    EXPECT_GE(ArtCache::Count(), atLeast);
    for (const auto& item : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(item.path().extension(), ".pack") << item.path();
    for (int seed = 0; seed < 400; ++seed) {
        const ArtCache::Entry* entry = ArtCache::Find("pattern/" + std::to_string(seed));
        if (!entry) continue;
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(ArtCache::ReadPixels(*entry, rgba));
        EXPECT_TRUE(rgba == Pattern(seed, 24).rgba) << seed;
    }
    ArtCache::Close();
}
} // namespace

TEST_F(ArtCacheTest, ThePackOnDiskIsOnlyEverReplacedWhole) {
    Restart();
    ASSERT_TRUE(ArtCache::Add("pattern/0", Pattern(0, 24)));
    const auto pack = ArtCache::PackPath(folder);
    // Waiting pictures read back from memory; the pack is not written piece by piece.
    EXPECT_FALSE(std::filesystem::exists(pack));
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(ArtCache::ReadPixels(*ArtCache::Find("pattern/0"), rgba));
    EXPECT_TRUE(rgba == Pattern(0, 24).rgba);
    ASSERT_TRUE(ArtCache::Flush());
    const auto firstSize = std::filesystem::file_size(pack);
    ASSERT_TRUE(ArtCache::Add("pattern/1", Pattern(1, 24)));
    EXPECT_EQ(std::filesystem::file_size(pack), firstSize);
    ArtCache::Close();
    ExpectWholePack(folder, 2);

    // Another process replacing the pack under an open cache: what this one found still reads right.
    ASSERT_TRUE(ArtCache::Open(folder));
    const ArtCache::Entry kept = *ArtCache::Find("pattern/1");
    std::filesystem::rename(pack, folder / "elsewhere");
    std::ofstream(pack, std::ios::binary) << "SKERRY-ART-PACK1";
    ASSERT_TRUE(ArtCache::ReadPixels(kept, rgba));
    EXPECT_TRUE(rgba == Pattern(1, 24).rgba);
    std::filesystem::remove(folder / "elsewhere");
    ASSERT_TRUE(ArtCache::Add("pattern/2", Pattern(2, 24)));
    ArtCache::Close();
    ExpectWholePack(folder, 3);
}

TEST_F(ArtCacheTest, TwoProcessesWritingOneFolderLeaveAWholePack) {
    // Each process keeps its own pictures, flushing after every few, many times over.
    const auto write = [this](int from) {
        if (!ArtCache::Open(folder)) return false;
        for (int seed = from; seed < from + 200; ++seed) {
            if (!ArtCache::Add("pattern/" + std::to_string(seed), Pattern(seed, 24))) return false;
            if (seed % 5 == 4 && !ArtCache::Flush()) return false;
        }
        ArtCache::Close();
        return true;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(write(200) ? 0 : 1);
    EXPECT_TRUE(write(0));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ExpectWholePack(folder, 200);
}
