#include "assets/ArtCache.h"

#include <array>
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
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint32_t GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
void PutF32(std::string& out, float f) {
    std::uint32_t v;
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
    const std::filesystem::path pack = PackPath(folder);
    // Packs of other art versions will never be read again.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (item.path() != pack && name.rfind("art-", 0) == 0 && item.path().extension() == ".pack")
            std::filesystem::remove(item.path(), error);
    }
    return Load(pack, true);
}

bool ArtCache::OpenBaked(const std::filesystem::path& pack) {
    Close();
    return Load(pack, false);
}

bool ArtCache::Load(const std::filesystem::path& pack, bool forWriting) {
    std::error_code error;
    const bool exists = std::filesystem::exists(pack, error);
    if (!exists && !forWriting) return false;
    file = std::fopen(pack.string().c_str(), !exists ? "w+b" : forWriting ? "r+b" : "rb");
    if (file == nullptr) {
        Log::PrintError("(ArtCache.Open) Cannot use {0}", pack.string());
        return false;
    }
    writable = forWriting;
    const std::uint64_t size = exists ? std::filesystem::file_size(pack, error) : 0;
    std::array<char, 16> magic{};
    if (size < Magic.size() || std::fread(magic.data(), 1, magic.size(), file) != magic.size() || magic != Magic) {
        if (!forWriting) {
            Log::PrintError("(ArtCache.Open) {0} is not an art pack", pack.string());
            Close();
            return false;
        }
        // Not a pack (or empty): start it anew.
        std::fclose(file);
        file = std::fopen(pack.string().c_str(), "w+b");
        if (file == nullptr || std::fwrite(Magic.data(), 1, Magic.size(), file) != Magic.size() ||
            std::fflush(file) != 0) {
            Close();
            return false;
        }
        end = Magic.size();
        return true;
    }
    // The records: headers read, pixels skipped over.
    std::uint64_t at = Magic.size();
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
        if (entry.width <= 0 || entry.height <= 0 || entry.width > MaxSide || entry.height > MaxSide) break;
        entry.offset = at + 4 + length + 16;
        const std::uint64_t next = entry.offset + static_cast<std::uint64_t>(entry.width) * entry.height * 4;
        if (next > size) break;
        entries.insert_or_assign(std::move(name), entry);
        at = next;
    }
    end = at;
    // A record cut short is dropped, so that the next one follows the last whole record.
    if (forWriting && end < size) {
        std::fclose(file);
        file = nullptr;
        std::filesystem::resize_file(pack, end, error);
        file = std::fopen(pack.string().c_str(), "r+b");
        if (error || file == nullptr) {
            Close();
            return false;
        }
    }
    return true;
}

void ArtCache::Close() {
    if (file) std::fclose(file);
    file = nullptr;
    writable = false;
    end = 0;
    entries.clear();
}

bool ArtCache::IsOpen() { return file != nullptr; }

const ArtCache::Entry* ArtCache::Find(const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

bool ArtCache::ReadPixels(const Entry& entry, std::vector<std::uint8_t>& rgba) {
    if (file == nullptr) return false;
    const std::size_t size = static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
    rgba.resize(size);
    return Seek(file, entry.offset) && std::fread(rgba.data(), 1, size, file) == size;
}

bool ArtCache::Add(const std::string& name, const ArtImage& image) {
    if (file == nullptr || !writable || entries.contains(name) || name.empty() || name.size() > MaxNameLength)
        return false;
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return false;
    std::string head;
    PutU32(head, static_cast<std::uint32_t>(name.size()));
    head += name;
    PutU32(head, static_cast<std::uint32_t>(image.width));
    PutU32(head, static_cast<std::uint32_t>(image.height));
    PutF32(head, image.pivotX);
    PutF32(head, image.pivotY);
    if (!Seek(file, end) || std::fwrite(head.data(), 1, head.size(), file) != head.size() ||
        std::fwrite(image.rgba.data(), 1, image.rgba.size(), file) != image.rgba.size() || std::fflush(file) != 0) {
        // A full disk or the like: the pack stays as it was up to the last whole record.
        Log::PrintError("(ArtCache.Add) Cannot keep '{0}'", name);
        writable = false;
        return false;
    }
    entries.insert_or_assign(name, Entry{image.width, image.height, image.pivotX, image.pivotY, end + head.size()});
    end += head.size() + image.rgba.size();
    return true;
}

std::size_t ArtCache::Count() { return entries.size(); }
