// The session's entry point to the save files: the session record, loading status and both files; completed by the save-file work.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"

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

class Game {
public:
    // The session record.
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
        static std::unique_ptr<Data> Load(std::istream& stream);
    };

    static inline bool GameStarted = false;
    static inline std::unique_ptr<Data> Session;
    static inline std::vector<LoadingError> Errors;
    static inline std::int32_t SavedVersion[3] = {0, 0, 0};

    static constexpr const char* SaveFileExtension = ".savb";
    static std::filesystem::path PersistentFilePath(const std::string& fileName);

    static void SaveAll();
    static void SaveUserData();
    static void SaveGameData();
    static LoadingStatus LoadAll();
    static bool TryLoadUserData();
    static bool TryLoadGameData();
    static void ClearSession();

private:
    static void AddError(LoadingError error);
};
