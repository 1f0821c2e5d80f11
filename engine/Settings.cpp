/*
 * Holds named integers and floats in one sorted map in memory and carries them to and from a text
 * file. Reads and changes first run EnsureLoaded, which parses the file once; changes only set the
 * dirty flag, and Save turns the whole map into text and swaps it in for the old file. The map and
 * its two flags are shared by these functions without a lock, so calls must not overlap between
 * threads.
 */
#include "engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <variant>

#include "engine/FloatText.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace {
using Value = std::variant<int, float>;

constexpr std::string_view FileName = "settings.txt";
constexpr std::string_view Header = "SkerrySettings 1";
constexpr std::size_t MaxKeyLength = 64;
constexpr std::uintmax_t MaxFileSize = 1 << 20;

// The transparent comparison lets find take a string_view without building a string, and the
// sorted order becomes the order of the file.
std::map<std::string, Value, std::less<>> values;
bool loaded = false;
bool dirty = false;

// Succeeds only when the number uses up the whole text: "12" passes, "12x" stops at the x and
// fails, and a value outside the range of int fails too.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) { return FloatText::Parse(text, out); }

// Reads every line it can. The file is outside input, but a line it cannot read costs that line only:
// a byte-order mark, CRLF line ends, blank lines and the header are passed over, a repeated key takes its
// last value, and a line that does not parse (unknown type, bad key or number, a cut) is skipped. Returns
// what was skipped, empty when nothing was.
std::string ParseFile(std::string_view content, std::map<std::string, Value, std::less<>>& into) {
    // Left in place, these three bytes would stick to the header, which would then be counted as a
    // malformed line.
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    int skipped = 0;
    std::string first;
    int number = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without a line break takes the rest; npos + 1 would wrap to 0, remove
        // nothing and loop forever.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line == Header) continue;
        auto skip = [&](const char* why) {
            if (skipped++ == 0) first = "line " + std::to_string(number) + " " + why;
        };
        const auto tab1 = line.find('\t');
        const auto tab2 = tab1 == std::string_view::npos ? std::string_view::npos : line.find('\t', tab1 + 1);
        // The type must be one character, so the first tab sits at 1. In "i<TAB>volume<TAB>7" the
        // second is at 8: the key is the 6 characters from 2, the text starts at 9.
        if (tab1 != 1 || tab2 == std::string_view::npos) {
            skip("is malformed");
            continue;
        }
        const std::string_view key = line.substr(2, tab2 - 2);
        const std::string_view text = line.substr(tab2 + 1);
        if (!Settings::IsValidKey(key)) {
            skip("has an invalid key");
            continue;
        }
        Value value;
        if (line[0] == 'i') {
            int v = 0;
            if (!ParseInt(text, v)) {
                skip("has a bad integer");
                continue;
            }
            value = v;
        } else if (line[0] == 'f') {
            float v = 0.0f;
            if (!ParseFloat(text, v)) {
                skip("has a bad float");
                continue;
            }
            value = v;
        } else {
            skip("has an unknown type");
            continue;
        }
        // A later line for the same key replaces its type as well as its value.
        into.insert_or_assign(std::string(key), value);
    }
    if (skipped == 0) return {};
    return std::to_string(skipped) + (skipped == 1 ? " line" : " lines") + " skipped, the first: " + first;
}

// The flag is set before reading, so a missing or unreadable file leaves an empty store that
// counts as loaded and is not tried again until Reload.
void EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    dirty = false;
    values.clear();
    const auto path = Settings::FilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > MaxFileSize) {
        Log::PrintError("(Settings.Load) Settings file {0} is unreadable or too large; using defaults", path.string());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Reading through rdbuf leaves the flags of the file stream alone, so this catches a failed
    // open. An empty file marks only the string stream as failed and gives an empty store.
    if (!in && !in.eof()) {
        Log::PrintError("(Settings.Load) Settings file {0} could not be read; using defaults", path.string());
        return;
    }
    const std::string problem = ParseFile(content.str(), values);
    if (!problem.empty())
        Log::PrintError("(Settings.Load) Settings file {0} is damaged ({1}); the rest is read", path.string(), problem);
}

// Needs no escaping, because IsValidKey keeps tabs and line breaks out of the keys.
std::string Serialise() {
    std::string out(Header);
    out += '\n';
    char buffer[64];
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, *i);
            out += "i\t" + key + "\t" + std::string(buffer, r.ptr) + "\n";
        } else {
            // Shortest form that reads back to the same float.
            out += "f\t" + key + "\t" + FloatText::Format(std::get<float>(value)) + "\n";
        }
    }
    return out;
}

// Builds the new file beside the old one and renames it into place, so a failure before the rename
// leaves the old settings as they were.
bool WriteAtomically(const std::filesystem::path& path, const std::string& content) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < content.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) {
            ::close(fd);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The content must be on disk before the rename; otherwise a crash could leave the new name on
    // an incomplete file. The descriptor is closed even when the sync fails.
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (!synced || !closed) {
        std::filesystem::remove(temp, error);
        return false;
    }
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    // The rename itself reaches the disk once the folder is synced.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

template <class T>
void Set(std::string_view key, T value) {
    if (!Settings::IsValidKey(key)) {
        Log::PrintError("(Settings.Set) Invalid settings key refused");
        return;
    }
    EnsureLoaded();
    auto found = values.find(key);
    if (found != values.end()) {
        // Storing the same value with the same type again changes nothing, so it causes no write.
        // A value of the other type replaces the old one.
        if (const T* old = std::get_if<T>(&found->second); old && *old == value) return;
        found->second = value;
    } else {
        values.emplace(std::string(key), value);
    }
    dirty = true;
}
} // namespace

bool Settings::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > MaxKeyLength) return false;
    for (const char c : key) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // keys would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false; // control characters, tabs and line breaks included
    }
    return true;
}

std::filesystem::path Settings::FilePath() { return Platform::PersistentDataPath() / FileName; }

int Settings::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const int* i = std::get_if<int>(&found->second)) return *i;
    return defaultValue; // stored as a float: not an integer key
}

// Types are not converted: after SetInt("a", 3), GetFloat("a", 1.0f) gives 1.0, though HasKey("a")
// is true.
float Settings::GetFloat(std::string_view key, float defaultValue) {
    EnsureLoaded();
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&found->second)) return *f;
    return defaultValue;
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }

bool Settings::HasKey(std::string_view key) {
    EnsureLoaded();
    return values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
    EnsureLoaded();
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    dirty = true;
}

void Settings::DeleteAll() {
    EnsureLoaded();
    // An empty map may still have a file, perhaps with only a header or skipped lines; marking it
    // dirty lets Save rewrite it.
    if (values.empty() && !std::filesystem::exists(FilePath())) return;
    values.clear();
    dirty = true;
}

bool Settings::Dirty() { return dirty; }

bool Settings::Save() {
    if (!loaded || !dirty) return true;
    if (!WriteAtomically(FilePath(), Serialise())) {
        Log::PrintError("(Settings.Save) Could not write {0}", FilePath().string());
        return false;
    }
    // Reached only after a successful write, so a failed Save is tried again by the next one.
    dirty = false;
    return true;
}

// Unsaved changes are lost here; call Save first to keep them.
void Settings::Reload() {
    loaded = false;
    dirty = false;
    values.clear();
}

} // namespace engine
