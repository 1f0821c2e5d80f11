// Game: the two save files (user data and game data), the session record, and what went wrong loading them.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DateTime.h"

class FileHeader;

enum class LoadingStatus : std::int32_t {
    NotApplicable = 0,
    Successful = 1,
    UserDataFailed = 2,
    GameDataFailed = 3,
    DataFailed = 4,
};

enum class LoadingError : std::int32_t {
    UserDataIncorrectAppName = 0,
    GameDataIncorrectAppName = 1,
    VersionParsingError = 2,
    UserDataCorrupted = 3,
    UserDataMissing = 4,
    GameDataCorrupted = 5,
    GameDataMissing = 6,
};

// Any value above Successful.
inline bool IsLoadingFailure(LoadingStatus status) { return status > LoadingStatus::Successful; }

// The enumerator's name, as the failure message shows it ("UserDataMissing").
const char* LoadingErrorName(LoadingError error);

class Game {
public:
    // The session record: first play, last pause and resume, running totals.
    class Data {
    public:
        Data(); // the three date-times now (UTC), the totals zero

        engine::DateTime FirstPlay;
        engine::DateTime LastPause;
        engine::DateTime LastResume;
        engine::TimeSpan TotalIdleTime;
        engine::TimeSpan TotalGameTime;

        engine::TimeSpan IdleTimeElapsed() const { return LastResume - LastPause; }
        engine::TimeSpan TimeSinceFirstPlay() const;

        static void Save(std::ostream& stream, const Data& data);
        // Date-times outside the calendar (0001-01-01 to 9999-12-31) and totals longer than it can only come
        // from damaged data; they fail the read, so later arithmetic on the record cannot overflow.
        static std::unique_ptr<Data> Load(std::istream& stream);
    };

    using Version = std::array<std::int32_t, 3>; // major, minor, patch

    static inline bool GameStarted = false;
    static inline std::unique_ptr<Data> Session;
    // Version of the app that wrote the user data being loaded; set from its header before any section.
    static inline Version SavedVersion{0, 0, 0};
    // Problems met while loading, each once, in the order they were met.
    static inline std::vector<LoadingError> Errors;

    // The seed of the world the saves belong to: written into each file's trailer, so the world can be
    // made again from the saves alone. Set when the session makes or regenerates its world.
    static inline std::uint32_t WorldSeed = 0;
    // Files of this version on have the layout this build writes, so they are read strictly: data that
    // ends inside a record, or bytes left over after the last one, are damage.
    static constexpr Version StrictLayoutVersion{1, 2, 0};

    static constexpr const char* SaveFileExtension = ".savb";
    // A save file that failed to load is kept under its name with this added when a new game replaces it.
    static constexpr const char* DamagedFileSuffix = ".damaged";
    static constexpr const char* UserDataFileName = "UserData";
    static constexpr const char* GameDataFileName = "GameData";

    // `fileName` in the persistent data folder, with ".savb" appended when it has no extension.
    static std::filesystem::path PersistentFilePath(const std::string& fileName);

    // Each file is built in memory and then replaces the old one at once (AtomicFileWriter): a failed or
    // interrupted save leaves the previous file whole. An error in the user data passes on to the caller,
    // and the game-data file is then not written.
    static void SaveAll();
    static void SaveUserData();
    static void SaveGameData();
    // Writes a new header for `fileName`; an error of its own is logged and the caller goes on.
    static void WriteFileHeader(std::ostream& stream, const std::string& fileName);

    static LoadingStatus LoadAll();
    static bool TryLoadUserData();
    static bool TryLoadGameData();
    // The loaders' work on a file's bytes (what TryLoadUserData and TryLoadGameData do once the file has
    // been read); also the entry point of the fuzz targets.
    static bool LoadUserDataBytes(std::string bytes);
    static bool LoadGameDataBytes(std::string bytes);

    // Parses the header's version into SavedVersion; false when a part is not a number (that part counts
    // as 0). A version of fewer than three parts throws std::runtime_error (the user data is corrupt).
    static bool TryParseHeaderVersion(const FileHeader& header);
    static bool VersionAtLeast(const Version& minimum) { return SavedVersion >= minimum; }

    // The seed in the user-data file's trailer, when the file is there, whole and has one.
    static std::optional<std::uint32_t> SavedSeed();
    // Whether a save file is there (or cannot be looked at, which is not "missing" either).
    static bool SaveFileExists(const std::string& fileName);
    // Renames each save file that the last load found damaged (corrupt or of another app) to its name with
    // DamagedFileSuffix, replacing an older copy, so a new game does not destroy what might be recovered.
    static void KeepDamagedFiles();

    // Deletes the file at PersistentFilePath(fileName); returns whether it existed.
    static bool Delete(const std::string& fileName);

    // Session none, SavedVersion (0, 0, 0), Errors emptied.
    static void ClearSession();
    // ClearSession, and the process-start value of GameStarted.
    static void ClearAll();

    static void AddError(LoadingError error);
};
