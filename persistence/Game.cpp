#include "persistence/Game.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "persistence/Serializer.h"

using Corvex::Serialization::Serializer;

namespace {
struct FileHeader {
    std::string FileName;
    engine::DateTime LastModified;
    std::string AppName;
    std::string Version;
    std::string EngineVersion;

    static void Save(std::ostream& stream, const std::string& fileName) {
        Serializer::Serialize(stream, fileName);
        Serializer::Serialize(stream, engine::Clock::LocalNow());
        Serializer::Serialize(stream, engine::Platform::ProductName());
        Serializer::Serialize(stream, engine::Platform::Version());
        Serializer::Serialize(stream, engine::Platform::EngineVersion());
    }
    static FileHeader Load(std::istream& stream) {
        FileHeader h;
        h.FileName = Serializer::DeserializeToString(stream).value_or("");
        h.LastModified = Serializer::DeserializeToDateTime(stream);
        h.AppName = Serializer::DeserializeToString(stream).value_or("");
        h.Version = Serializer::DeserializeToString(stream).value_or("");
        h.EngineVersion = Serializer::DeserializeToString(stream).value_or("");
        return h;
    }
};

// Written to a temporary file in the same folder and renamed over the old one, so a failed save
// never destroys the previous one.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}
} // namespace

Game::Data::Data() {
    const engine::DateTime now = engine::Clock::UtcNow();
    FirstPlay = now;
    LastPause = now;
    LastResume = now;
}

engine::TimeSpan Game::Data::TimeSinceFirstPlay() const { return engine::Clock::UtcNow() - FirstPlay; }

void Game::Data::Save(std::ostream& stream, const Data& data) {
    Serializer::Serialize(stream, data.FirstPlay);
    Serializer::Serialize(stream, data.LastPause);
    Serializer::Serialize(stream, data.LastResume);
    Serializer::Serialize(stream, data.TotalIdleTime);
    Serializer::Serialize(stream, data.TotalGameTime);
}

std::unique_ptr<Game::Data> Game::Data::Load(std::istream& stream) {
    auto data = std::make_unique<Data>();
    data->FirstPlay = Serializer::DeserializeToDateTime(stream);
    data->LastPause = Serializer::DeserializeToDateTime(stream);
    data->LastResume = Serializer::DeserializeToDateTime(stream);
    data->TotalIdleTime = Serializer::DeserializeToTimeSpan(stream);
    data->TotalGameTime = Serializer::DeserializeToTimeSpan(stream);
    return data;
}

std::filesystem::path Game::PersistentFilePath(const std::string& fileName) {
    std::filesystem::path name(fileName);
    if (!name.has_extension()) name += SaveFileExtension;
    return engine::Platform::PersistentDataPath() / name;
}

void Game::AddError(LoadingError error) {
    if (std::find(Errors.begin(), Errors.end(), error) == Errors.end()) Errors.push_back(error);
}

void Game::SaveAll() {
    SaveUserData();
    SaveGameData();
}

void Game::SaveUserData() {
    std::ostringstream stream;
    FileHeader::Save(stream, "UserData");
    // The ten sections (pool, buildings, controls, researches, exploration, inventory, idle time, free chest,
    // objectives, treasure maps) wait for the save-file work; the header alone keeps the file's start right.
    if (!WriteFile(PersistentFilePath("UserData"), stream.str()))
        Log::PrintError("(Game.SaveUserData) Could not write {0}", PersistentFilePath("UserData").string());
}

void Game::SaveGameData() {
    if (!Session) return;
    std::ostringstream stream;
    FileHeader::Save(stream, "GameData");
    Data::Save(stream, *Session);
    if (!WriteFile(PersistentFilePath("GameData"), stream.str()))
        Log::PrintError("(Game.SaveGameData) Could not write {0}", PersistentFilePath("GameData").string());
}

LoadingStatus Game::LoadAll() {
    const bool user = TryLoadUserData();
    const bool game = TryLoadGameData();
    if (user && game) return LoadingStatus::Successful;
    if (!user && game) return LoadingStatus::UserDataFailed;
    if (user && !game) return LoadingStatus::GameDataFailed;
    return LoadingStatus::DataFailed;
}

bool Game::TryLoadUserData() {
    const auto path = PersistentFilePath("UserData");
    if (!std::filesystem::exists(path)) {
        Log::PrintError("(Game.LoadUserData) No user data found!");
        AddError(LoadingError::UserDataMissing);
        return false;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path.string());
        const FileHeader header = FileHeader::Load(in);
        if (header.AppName != engine::Platform::ProductName()) {
            Log::PrintError("(Game.LoadUserData) GameData file header shows app name: " + header.AppName);
            AddError(LoadingError::UserDataIncorrectAppName);
            return false;
        }
        // Version parsing and the ten sections wait for the save-file work.
        return true;
    } catch (const std::exception& e) {
        Log::PrintError(std::string("(Game.LoadUserData) Loading user data has failed with message: ") + e.what());
        AddError(LoadingError::UserDataCorrupted);
        return false;
    }
}

bool Game::TryLoadGameData() {
    const auto path = PersistentFilePath("GameData");
    if (!std::filesystem::exists(path)) {
        Log::PrintError("(Game.TryLoadGameData) GameData file missing!");
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataMissing);
        return false;
    }
    std::ifstream in;
    FileHeader header;
    try {
        in.open(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path.string());
        header = FileHeader::Load(in);
    } catch (const std::exception& e) {
        Log::PrintError("(Game.TryLoadGameData) GameData file reading error. {0}", e.what());
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataCorrupted);
        return false;
    }
    if (header.AppName != engine::Platform::ProductName()) {
        Log::PrintError("(Game.LoadAll) GameData file header shows app name: " + header.AppName);
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataIncorrectAppName);
        return false;
    }
    try {
        Session = Data::Load(in);
    } catch (const std::exception&) {
        Log::PrintError("(Game.LoadAll) GameData loading failure!");
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataCorrupted);
        return false;
    }
    return true;
}

void Game::ClearSession() {
    Session.reset();
    SavedVersion[0] = SavedVersion[1] = SavedVersion[2] = 0;
    Errors.clear();
}
