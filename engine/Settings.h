// The key-value settings store: integers and floats by name, kept in a small text file in the persistent folder.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// File "settings.txt": a header line "SkerrySettings 1", then one line per key, "i<TAB>key<TAB>value" or
// "f<TAB>key<TAB>value", keys in sorted order. Floats are written so that they read back bit for bit.
// The file is outside input and is read leniently: a byte-order mark, CRLF line ends, blank lines and a
// missing header are not damage, a repeated key takes its last value, and a line that cannot be read
// (unknown type, bad key, bad number, a cut) is skipped with one log line for the file; the next Save
// writes the file whole again.
// Saves go to a temporary file in the same folder, are flushed to disk and renamed over the old file.
class Settings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Keys: 1..64 printable characters without tabs (blanks allowed). Invalid keys are refused with a log line.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last write; returns false when writing failed.
    // The frame loop also saves at the end of every frame that changed it, at every pause and at exit.
    static bool Save();
    static bool Dirty();

    static bool IsValidKey(std::string_view key);
    static std::filesystem::path FilePath();
    // Forgets what was read, so the next access reads the file again (after the persistent folder changed).
    static void Reload();
};

} // namespace engine
