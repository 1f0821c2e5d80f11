#include <gtest/gtest.h>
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
