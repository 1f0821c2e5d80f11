// Synthesised sounds kept on disk, so that a start reads what earlier starts made instead of making it again.
//
// One file per sound, "<folder>/<version>/<name>.pcm", the version being a hash of the synthesiser's sources
// made at build time: a changed synthesiser keeps its sounds in a new folder and the old folders go. A file
// is written under a temporary name and renamed into place, so a reader (another process too) sees a whole
// file or none. Layout, little-endian: the 8 bytes "SKSOUND1", u32 channels, u32 samples, then the samples
// as 32-bit floats.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace sound {

class SoundCache {
public:
    struct Samples {
        std::vector<float> samples;
        int channels = 1;
    };

    // The version of the sounds this build makes.
    static const char* Version();
    // Keeps sounds in the folder from now on (made if missing; the folders of other versions go). False,
    // and no cache, when the folder cannot be used.
    static bool Open(const std::filesystem::path& folder);
    static void Close();
    static bool IsOpen();

    // The kept samples of a name; none when not kept (or the file is not whole).
    static std::optional<Samples> Find(std::string_view name);
    // Keeps samples under a name; false when the cache is closed or the file cannot be written.
    static bool Add(std::string_view name, const std::vector<float>& samples, int channels);

private:
    static std::filesystem::path FileOf(std::string_view name);
    static inline std::filesystem::path folder;
};

} // namespace sound
