// Sounds kept on disk: read back exactly as made, whole files only, one folder per synthesiser version.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "assets/sound/SoundCache.h"

namespace {
class SoundCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("skerry-sound-cache-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        ASSERT_TRUE(sound::SoundCache::Open(root));
    }
    void TearDown() override {
        sound::SoundCache::Close();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path Kept(const std::string& name) const {
        return root / sound::SoundCache::Version() / (name + ".pcm");
    }
    std::filesystem::path root;
    const std::vector<float> mono{0.0f, 0.25f, -1.0f, 1e-7f, 0.5f};
    const std::vector<float> stereo{0.1f, -0.1f, 0.2f, -0.2f};
};
} // namespace

TEST_F(SoundCacheTest, KeptSamplesReadBackExactlyAndOtherVersionsGo) {
    ASSERT_TRUE(sound::SoundCache::Add("select", mono, 1));
    ASSERT_TRUE(sound::SoundCache::Add("wind", stereo, 2));
    EXPECT_FALSE(sound::SoundCache::Find("explore"));

    // A later start, with a folder an older synthesiser left behind.
    sound::SoundCache::Close();
    std::filesystem::create_directories(root / "0000000000000000");
    std::ofstream(root / "0000000000000000" / "select.pcm") << "old";
    ASSERT_TRUE(sound::SoundCache::Open(root));
    EXPECT_FALSE(std::filesystem::exists(root / "0000000000000000"));
    const auto select = sound::SoundCache::Find("select");
    ASSERT_TRUE(select);
    EXPECT_EQ(select->channels, 1);
    EXPECT_EQ(select->samples, mono);
    const auto wind = sound::SoundCache::Find("wind");
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->channels, 2);
    EXPECT_EQ(wind->samples, stereo);
    // Written under temporary names and renamed: nothing else is left in the folder.
    int files = 0;
    for (const auto& item : std::filesystem::directory_iterator(root / sound::SoundCache::Version())) {
        EXPECT_EQ(item.path().extension(), ".pcm");
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST_F(SoundCacheTest, OnlyWholeFilesOfPlainNamesAreRead) {
    ASSERT_TRUE(sound::SoundCache::Add("select", mono, 1));
    const auto file = Kept("select");
    const auto size = std::filesystem::file_size(file);
    // Cut short, grown, or not a sound at all: made again (and kept again) by the caller.
    std::filesystem::resize_file(file, size - 1);
    EXPECT_FALSE(sound::SoundCache::Find("select"));
    std::filesystem::resize_file(file, size + 4);
    EXPECT_FALSE(sound::SoundCache::Find("select"));
    std::ofstream(file, std::ios::trunc) << "SKERRY-ART-PACK1 and more bytes";
    EXPECT_FALSE(sound::SoundCache::Find("select"));
    ASSERT_TRUE(sound::SoundCache::Add("select", mono, 1));
    EXPECT_EQ(sound::SoundCache::Find("select")->samples, mono);

    // A name is a file name only when it cannot leave the folder.
    for (const char* name : {"", "../select", "a/b", "a.b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(sound::SoundCache::Add(name, mono, 1));
        EXPECT_FALSE(sound::SoundCache::Find(name));
    }
    EXPECT_FALSE(sound::SoundCache::Add("odd", mono, 3));

    // Closed: nothing is kept or read.
    sound::SoundCache::Close();
    EXPECT_FALSE(sound::SoundCache::Find("select"));
    EXPECT_FALSE(sound::SoundCache::Add("explore", mono, 1));
}
