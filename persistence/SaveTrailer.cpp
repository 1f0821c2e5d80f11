// The save files' trailer: seed and CRC-32.
#include "persistence/SaveTrailer.h"

#include <array>
#include <stdexcept>

namespace {

// Writes, checks and strips the record that ends a save. The tag is looked for first, and the
// checksum is compared only once it is found. Remove and PeekSeed share both tests but treat a
// mismatch differently: one throws, the other reports no seed.
std::uint32_t ReadUint32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

void AppendUint32(std::string& bytes, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool EndsInTrailer(std::string_view bytes) {
    // The size test comes first because the subtraction would wrap around on a shorter file.
    return bytes.size() >= SaveTrailer::Size &&
           bytes.substr(bytes.size() - SaveTrailer::Size, SaveTrailer::Tag.size()) == SaveTrailer::Tag;
}

bool ChecksumMatches(std::string_view bytes) {
    // Needs at least four bytes; both callers run EndsInTrailer first, which guarantees sixteen.
    const std::size_t body = bytes.size() - 4;
    return SaveTrailer::Crc32(bytes.substr(0, body)) == ReadUint32(bytes, body);
}

} // namespace

std::uint32_t SaveTrailer::Crc32(std::string_view bytes) {
    // Built once, on the first call: entry n is the effect of shifting byte n through eight steps.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1u ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void SaveTrailer::Append(std::string& bytes, std::uint32_t seed) {
    bytes.append(Tag);
    AppendUint32(bytes, seed);
    // Computed after the tag and seed are in place, so it covers them too.
    AppendUint32(bytes, Crc32(bytes));
}

std::optional<std::uint32_t> SaveTrailer::Remove(std::string& bytes) {
    if (!EndsInTrailer(bytes)) return std::nullopt;
    if (!ChecksumMatches(bytes))
        throw std::runtime_error("(SaveTrailer.Remove) The file's checksum does not match its contents.");
    // In a 100-byte file the tag starts at 84, the seed at 92 and the checksum at 96.
    const std::uint32_t seed = ReadUint32(bytes, bytes.size() - 8);
    bytes.resize(bytes.size() - Size);
    return seed;
}

std::optional<std::uint32_t> SaveTrailer::PeekSeed(std::string_view bytes) {
    if (!EndsInTrailer(bytes) || !ChecksumMatches(bytes)) return std::nullopt;
    return ReadUint32(bytes, bytes.size() - 8);
}
