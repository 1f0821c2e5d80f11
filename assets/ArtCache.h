// Drawn pictures kept in a pack file, so that a start draws only what it has never drawn before.
//
// The pack is named by the art version (a hash of the drawers' sources, made at build time), so a changed
// drawer starts a new pack and the old ones are deleted. Layout, all numbers little-endian: the 16 bytes
// "SKERRY-ART-PACK1", then one record per picture: u32 name length, the name's bytes, i32 width, i32 height,
// f32 pivot x, f32 pivot y (ArtImage's fields), then width * height * 4 bytes of straight RGBA, rows from the
// top. A pack is never changed in place: pictures drawn since the last write wait in memory, and a write puts
// the kept records and the new ones into a file of a temporary name that is then renamed over the pack, so a
// reader (this process or another one) sees a whole pack, old or new, never a half-written one. Two processes
// writing at once both leave whole packs; the last rename wins and the other's new pictures are drawn again
// some later start. A record cut short (a pack an older build was writing when it stopped) is dropped.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/ArtImage.h"

class ArtCache {
public:
    struct Entry {
        int width = 0;
        int height = 0;
        float pivotX = 0.0f;
        float pivotY = 0.0f;
        std::uint64_t offset = 0; // of the pixels in the pack
    };

    // The version of the art this build draws.
    static const char* Version();
    // The pack of this art version in a folder ("art-<version>.pack").
    static std::filesystem::path PackPath(const std::filesystem::path& folder);

    // Uses the pack of this version in the folder (made if missing; the packs of other versions go) and
    // appends every picture drawn from now on. False, and no cache, when the folder cannot be used.
    static bool Open(const std::filesystem::path& folder);
    // Uses a given pack as it is, read only (a pack baked at build time).
    static bool OpenBaked(const std::filesystem::path& pack);
    // Writes the pictures added since the last write (see above); true when nothing is left waiting.
    static bool Flush();
    // Flushes, then closes.
    static void Close();
    static bool IsOpen();

    static const Entry* Find(const std::string& name);
    // The pixels of an entry; false when the pack cannot give them (it changed under us).
    static bool ReadPixels(const Entry& entry, std::vector<std::uint8_t>& rgba);
    // Keeps a drawn picture (when open for writing and not yet kept); false when it was not kept. Written with
    // the next flush, at once when enough pictures are waiting.
    static bool Add(const std::string& name, const ArtImage& image);
    static std::size_t Count();

    // Waiting pictures are written once they hold this many bytes.
    static constexpr std::size_t FlushBytes = 16u << 20;

private:
    static bool Load(const std::filesystem::path& pack, bool writable);

    static inline bool open = false;
    static inline std::filesystem::path path;
    static inline std::FILE* file = nullptr; // the pack as last read or written; none when there is none
    static inline bool writable = false;
    static inline std::uint64_t written = 0; // the file's length that holds whole records
    static inline std::uint64_t end = 0;     // `written` plus the waiting records
    static inline std::string waiting;       // records drawn since, as they will follow `written`
    static inline std::unordered_map<std::string, Entry> entries;
};
