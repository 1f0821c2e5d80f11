/*
 * Keeps drawn pictures in one pack file, with an index in memory from name to size, pivot and
 * pixel offset. Load fills the index from the record headers, Add appends new records to a buffer,
 * and Flush writes old and new records to a fresh file that replaces the pack. Offsets count as if
 * the buffer already followed the file: `written` is where the file's records end and the buffer
 * begins, `end` is where both end. An entry therefore stays right when its record moves from
 * memory to disk. The state is static, so one pack is open at a time.
 */
#include "assets/ArtCache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <system_error>

#include "assets/ArtVersion.h"
#include "core/Log.h"

namespace {

constexpr std::array<char, 16> Magic{'S', 'K', 'E', 'R', 'R', 'Y', '-', 'A', 'R', 'T', '-', 'P', 'A', 'C', 'K', '1'};
constexpr std::uint32_t MaxNameLength = 1024;
constexpr int MaxSide = 16384;

// Fixed-size fields in little-endian order whatever the host.
void PutU32(std::string& out, std::uint32_t v) {
    // Lowest byte first: 300 goes out as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint32_t GetU32(const unsigned char* p) {
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or
    // more would run into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
void PutF32(std::string& out, float f) {
    std::uint32_t v;
    // Copies the bits, since reading a float through an integer pointer is undefined. 1.0f becomes
    // 0x3F800000.
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}
float GetF32(const unsigned char* p) {
    const std::uint32_t v = GetU32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

bool Seek(std::FILE* file, std::uint64_t at) { return std::fseek(file, static_cast<long>(at), SEEK_SET) == 0; }

} // namespace

const char* ArtCache::Version() { return SKERRY_ART_VERSION; }

std::filesystem::path ArtCache::PackPath(const std::filesystem::path& folder) {
    return folder / (std::string("art-") + Version() + ".pack");
}

bool ArtCache::Open(const std::filesystem::path& folder) {
    Close();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // This test decides, not the error of the call above, so a folder that was already there is
    // accepted.
    if (!std::filesystem::is_directory(folder, error)) {
        Log::PrintError("(ArtCache.Open) Cannot use {0}", folder.string());
        return false;
    }
    const std::filesystem::path pack = PackPath(folder);
    // Packs of other art versions will never be read again; a temporary pack that has not changed for a
    // while is left over from a process that stopped while writing it.
    const auto stale = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        // Files without the pack prefix are left alone, whatever else the folder holds.
        if (name.rfind("art-", 0) != 0) continue;
        const bool otherVersion = item.path() != pack && item.path().extension() == ".pack";
        const bool leftOver = item.path().extension() == ".tmp" && item.last_write_time(error) < stale;
        if (otherVersion || leftOver) std::filesystem::remove(item.path(), error);
    }
    return Load(pack, true);
}

bool ArtCache::OpenBaked(const std::filesystem::path& pack) {
    Close();
    return Load(pack, false);
}

// When writing, a missing file or one that is no pack counts as an empty pack; when reading only,
// both are failures.
bool ArtCache::Load(const std::filesystem::path& pack, bool forWriting) {
    std::error_code error;
    const bool exists = std::filesystem::exists(pack, error);
    if (!exists && !forWriting) return false;
    path = pack;
    writable = forWriting;
    // Counts the 16 header bytes even before a file exists, so the first record added gets its
    // final offset.
    written = end = Magic.size();
    open = true;
    if (!exists) return true; // the first write makes it
    file = std::fopen(pack.string().c_str(), "rb");
    if (file == nullptr) {
        Log::PrintError("(ArtCache.Open) Cannot use {0}", pack.string());
        Close();
        return false;
    }
    const std::uint64_t size = std::filesystem::file_size(pack, error);
    std::array<char, 16> magic{};
    if (error || size < Magic.size() || std::fread(magic.data(), 1, magic.size(), file) != magic.size() ||
        magic != Magic) {
        if (!forWriting) {
            Log::PrintError("(ArtCache.Open) {0} is not an art pack", pack.string());
            Close();
            return false;
        }
        // Not a pack (or empty): the first write replaces it.
        std::fclose(file);
        // `written` is still 16 here, so Flush finds no old records to copy and does not need a
        // file.
        file = nullptr;
        return true;
    }
    // The records: headers read, pixels skipped over.
    std::uint64_t at = Magic.size();
    // Stops at the first record that is cut short or has impossible fields. `at` moves on only
    // after a record has passed every check, so it ends just behind the last whole one.
    while (true) {
        unsigned char head[4];
        if (!Seek(file, at) || std::fread(head, 1, 4, file) != 4) break;
        const std::uint32_t length = GetU32(head);
        if (length == 0 || length > MaxNameLength) break;
        std::string name(length, '\0');
        unsigned char fields[16];
        if (std::fread(name.data(), 1, length, file) != length || std::fread(fields, 1, 16, file) != 16) break;
        Entry entry;
        entry.width = static_cast<int>(GetU32(fields));
        entry.height = static_cast<int>(GetU32(fields + 4));
        entry.pivotX = GetF32(fields + 8);
        entry.pivotY = GetF32(fields + 12);
        // With both sides from 1 to 16384 the pixel bytes come to at most 2^30, so the sum below
        // cannot overflow.
        if (entry.width <= 0 || entry.height <= 0 || entry.width > MaxSide || entry.height > MaxSide) break;
        // The pixels follow the length, the name and the four fields: a first record named
        // "fog/far" starts at 16 and has its pixels at 16 + 4 + 7 + 16 = 43.
        entry.offset = at + 4 + length + 16;
        const std::uint64_t next = entry.offset + static_cast<std::uint64_t>(entry.width) * entry.height * 4;
        if (next > size) break;
        entries.insert_or_assign(std::move(name), entry);
        at = next;
    }
    // A record cut short is left out: the next write keeps only the whole records before it.
    written = end = at;
    return true;
}

bool ArtCache::Flush() {
    // With nothing waiting this is a success, even for a closed or read-only pack.
    if (!open || !writable || waiting.empty()) return waiting.empty();
    // The whole new pack under a name of this process alone, then renamed over the old one in one step.
    const std::filesystem::path temporary = path.string() + "." + std::to_string(::getpid()) + ".tmp";
    std::FILE* out = std::fopen(temporary.string().c_str(), "wb");
    bool ok = out != nullptr && std::fwrite(Magic.data(), 1, Magic.size(), out) == Magic.size();
    // The kept records exactly as they are, so the offsets already handed out stay right.
    std::vector<char> chunk(1u << 20);
    // Copies in pieces of at most 1 MiB, so a large pack is never held in memory whole; one short
    // read or write ends the loop with `ok` false.
    for (std::uint64_t at = Magic.size(); ok && at < written;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), written - at));
        ok = file != nullptr && Seek(file, at) && std::fread(chunk.data(), 1, n, file) == n &&
             std::fwrite(chunk.data(), 1, n, out) == n;
        at += n;
    }
    ok = ok && std::fwrite(waiting.data(), 1, waiting.size(), out) == waiting.size() && std::fflush(out) == 0;
    // Closes the file even after a failure. The result counts too, because a write error may show
    // only at the close.
    if (out != nullptr) ok = std::fclose(out) == 0 && ok;
    // Opened before the rename: another process may rename its own pack over the name right after, and the
    // offsets handed out are into this file.
    std::FILE* reread = ok ? std::fopen(temporary.string().c_str(), "rb") : nullptr;
    std::error_code error;
    if (reread != nullptr) std::filesystem::rename(temporary, path, error);
    if (reread != nullptr && error) {
        std::fclose(reread);
        reread = nullptr;
    }
    if (reread == nullptr) {
        // A full disk or the like: the pack stays as it was; what waited is drawn again by a later start.
        std::filesystem::remove(temporary, error);
        Log::PrintError("(ArtCache.Flush) Cannot write {0}", path.string());
        // Entries from `written` on existed only in the buffer. With them gone and `end` moved
        // back, Find no longer returns them, and ReadPixels refuses copies held elsewhere.
        std::erase_if(entries, [](const auto& item) { return item.second.offset >= written; });
        waiting.clear();
        end = written;
        // No further write is tried until a pack is opened again; Add refuses pictures from here
        // on.
        writable = false;
        return false;
    }
    if (file) std::fclose(file);
    file = reread;
    // The file now holds what the buffer held, so the border moves up to `end` and no offset
    // changes.
    written = end;
    waiting.clear();
    // Clearing alone would keep the memory, which can be more than FlushBytes.
    waiting.shrink_to_fit();
    return true;
}

void ArtCache::Close() {
    // Has to come first: it needs the path, the file and the waiting records that the lines below
    // reset.
    Flush();
    if (file) std::fclose(file);
    file = nullptr;
    open = false;
    path.clear();
    writable = false;
    written = end = 0;
    waiting.clear();
    waiting.shrink_to_fit();
    entries.clear();
}

bool ArtCache::IsOpen() { return open; }

// The pointer survives later additions to the map, but not a Close or a failed Flush that removes
// the entry.
const ArtCache::Entry* ArtCache::Find(const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

bool ArtCache::ReadPixels(const Entry& entry, std::vector<std::uint8_t>& rgba) {
    if (!open) return false;
    const std::size_t size = static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
    if (entry.offset + size > end) return false;
    rgba.resize(size);
    // A record lies wholly in the file or wholly in the buffer. With `written` at 1000, an offset
    // of 1050 is byte 50 of the buffer.
    if (entry.offset >= written) {
        std::memcpy(rgba.data(), waiting.data() + (entry.offset - written), size);
        return true;
    }
    return file != nullptr && Seek(file, entry.offset) && std::fread(rgba.data(), 1, size, file) == size;
}

bool ArtCache::Add(const std::string& name, const ArtImage& image) {
    if (!open || !writable || entries.contains(name) || name.empty() || name.size() > MaxNameLength) return false;
    // Load finds the next record from width and height alone, so a wrong pixel count would shift
    // every record after this one.
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return false;
    std::string head;
    PutU32(head, static_cast<std::uint32_t>(name.size()));
    head += name;
    PutU32(head, static_cast<std::uint32_t>(image.width));
    PutU32(head, static_cast<std::uint32_t>(image.height));
    PutF32(head, image.pivotX);
    PutF32(head, image.pivotY);
    waiting += head;
    waiting.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    // `end` must still be the start of this record here. With `end` 16 and the name "fog/far" the
    // head is 27 bytes, so the offset is 43; a 2 by 2 picture then moves `end` to 59.
    entries.insert_or_assign(name, Entry{image.width, image.height, image.pivotX, image.pivotY, end + head.size()});
    end += head.size() + image.rgba.size();
    if (waiting.size() >= FlushBytes) Flush();
    return true;
}

std::size_t ArtCache::Count() { return entries.size(); }
