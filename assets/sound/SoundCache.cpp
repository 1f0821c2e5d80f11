#include "assets/sound/SoundCache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "assets/SoundVersion.h"
#include "core/Log.h"

namespace sound {

namespace {

constexpr std::array<char, 8> Magic{'S', 'K', 'S', 'O', 'U', 'N', 'D', '1'};
constexpr std::size_t HeaderSize = Magic.size() + 8;
// Longer than any sound of the game (the wind loop is well under a minute of stereo).
constexpr std::uint32_t MaxSamples = 48000u * 2u * 600u;

// Samples are written as the host's floats; the files are only ever read where they were written, but a
// big-endian host would read them wrongly, so it keeps none.
constexpr bool HostIsLittleEndian = std::endian::native == std::endian::little;

// Names become file names: only plain ones are kept.
bool PlainName(std::string_view name) {
    if (name.empty() || name.size() > 100) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

void PutU32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}
std::uint32_t GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

const char* SoundCache::Version() { return SKERRY_SOUND_VERSION; }

bool SoundCache::Open(const std::filesystem::path& root) {
    Close();
    if (!HostIsLittleEndian) return false;
    std::error_code error;
    const std::filesystem::path here = root / Version();
    std::filesystem::create_directories(here, error);
    if (error || !std::filesystem::is_directory(here, error)) {
        Log::PrintError("(SoundCache.Open) Cannot use {0}", here.string());
        return false;
    }
    // Sounds of other synthesiser versions will never be read again.
    for (const auto& item : std::filesystem::directory_iterator(root, error))
        if (item.path().filename() != Version() && item.is_directory(error))
            std::filesystem::remove_all(item.path(), error);
    folder = here;
    return true;
}

void SoundCache::Close() { folder.clear(); }

bool SoundCache::IsOpen() { return !folder.empty(); }

std::filesystem::path SoundCache::FileOf(std::string_view name) { return folder / (std::string(name) + ".pcm"); }

std::optional<SoundCache::Samples> SoundCache::Find(std::string_view name) {
    if (!IsOpen() || !PlainName(name)) return std::nullopt;
    File file(std::fopen(FileOf(name).string().c_str(), "rb"));
    if (!file) return std::nullopt;
    unsigned char header[HeaderSize];
    if (std::fread(header, 1, HeaderSize, file.get()) != HeaderSize ||
        std::memcmp(header, Magic.data(), Magic.size()) != 0)
        return std::nullopt;
    const std::uint32_t channels = GetU32(header + Magic.size());
    const std::uint32_t count = GetU32(header + Magic.size() + 4);
    if ((channels != 1 && channels != 2) || count > MaxSamples) return std::nullopt;
    Samples kept;
    kept.channels = static_cast<int>(channels);
    kept.samples.resize(count);
    if (std::fread(kept.samples.data(), sizeof(float), count, file.get()) != count) return std::nullopt;
    // Exactly as long as its header says: anything else is not a file this cache wrote.
    if (std::fgetc(file.get()) != EOF) return std::nullopt;
    return kept;
}

bool SoundCache::Add(std::string_view name, const std::vector<float>& samples, int channels) {
    if (!IsOpen() || !PlainName(name) || (channels != 1 && channels != 2) || samples.size() > MaxSamples) return false;
    // A name of this process alone, so that two processes keeping the same sound never write one file.
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path target = FileOf(name);
    const std::filesystem::path temporary =
        folder / (std::string(name) + "." + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp");
    unsigned char header[HeaderSize];
    std::memcpy(header, Magic.data(), Magic.size());
    PutU32(header + Magic.size(), static_cast<std::uint32_t>(channels));
    PutU32(header + Magic.size() + 4, static_cast<std::uint32_t>(samples.size()));
    bool written = false;
    if (File file{std::fopen(temporary.string().c_str(), "wb")}) {
        written = std::fwrite(header, 1, HeaderSize, file.get()) == HeaderSize &&
                  std::fwrite(samples.data(), sizeof(float), samples.size(), file.get()) == samples.size() &&
                  std::fflush(file.get()) == 0;
    }
    std::error_code error;
    if (written) std::filesystem::rename(temporary, target, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        Log::PrintError("(SoundCache.Add) Cannot keep '{0}'", std::string(name));
        return false;
    }
    return true;
}

} // namespace sound
