// The record this project writes after the last section of each save file: the world's seed and a
// checksum of everything before it. Files written without one (older versions) still load.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Layout (16 bytes, little-endian): the tag "SKRYEND1", the world seed (uint32), then the CRC-32 of every
// byte of the file before the checksum itself.
class SaveTrailer {
public:
    static constexpr std::string_view Tag = "SKRYEND1";
    static constexpr std::size_t Size = 16;

    // Appends the trailer to a file's bytes.
    static void Append(std::string& bytes, std::uint32_t seed);

    // When `bytes` end in a trailer: checks the checksum (std::runtime_error when it does not match, so a
    // flipped bit is damage), removes the trailer and returns its seed. Otherwise returns none and leaves
    // the bytes as they are.
    static std::optional<std::uint32_t> Remove(std::string& bytes);

    // The trailer's seed when `bytes` end in a trailer whose checksum matches; none otherwise.
    static std::optional<std::uint32_t> PeekSeed(std::string_view bytes);

    static std::uint32_t Crc32(std::string_view bytes);
};
