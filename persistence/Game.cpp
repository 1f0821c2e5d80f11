// Game: saving and loading the user-data and game-data files.
#include "persistence/Game.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "core/Log.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "persistence/AtomicFileWriter.h"
#include "persistence/FileHeader.h"
#include "persistence/SaveTrailer.h"
#include "persistence/Serializer.h"
#include "persistence/UserDataSections.h"

using Corvex::Serialization::Serializer;

const char* LoadingErrorName(LoadingError error) {
    switch (error) {
    case LoadingError::UserDataIncorrectAppName: return "UserDataIncorrectAppName";
    case LoadingError::GameDataIncorrectAppName: return "GameDataIncorrectAppName";
    case LoadingError::VersionParsingError: return "VersionParsingError";
    case LoadingError::UserDataCorrupted: return "UserDataCorrupted";
    case LoadingError::UserDataMissing: return "UserDataMissing";
    case LoadingError::GameDataCorrupted: return "GameDataCorrupted";
    case LoadingError::GameDataMissing: return "GameDataMissing";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "Unknown";
}

namespace {

// Both ends of the range are accepted. The field name goes into the message, and the throw makes
// LoadGameDataBytes treat the file as corrupted.
engine::DateTime CheckedDateTime(std::istream& stream, const char* field) {
    const engine::DateTime value = Serializer::DeserializeToDateTime(stream);
    if (value.ticks < 0 || value.ticks > engine::DateTime::MaxTicks)
        throw std::runtime_error(std::string("(Game.Data.Load) ") + field + " is outside the calendar (" +
                                 std::to_string(value.ticks) + " ticks).");
    return value;
}

// Unlike a date-time, a total may be negative, so the range runs equally far on both sides of
// zero.
engine::TimeSpan CheckedTotal(std::istream& stream, const char* field) {
    const engine::TimeSpan value = Serializer::DeserializeToTimeSpan(stream);
    if (value.ticks < -engine::DateTime::MaxTicks || value.ticks > engine::DateTime::MaxTicks)
        throw std::runtime_error(std::string("(Game.Data.Load) ") + field + " is longer than the calendar (" +
                                 std::to_string(value.ticks) + " ticks).");
    return value;
}

// Whether the file is there; a folder that cannot be looked into counts as "there", so reading it fails
// and says why instead of passing for a first start.
bool FileExists(const std::filesystem::path& path) {
    // The error_code overload does not throw. A file that simply is not there leaves the error
    // clear, so only a failed lookup turns a false result into true.
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    return exists || error;
}

// A decimal 32-bit integer with optional blanks around it and an optional sign.
bool ParseVersionPart(const std::string& part, std::int32_t& value) {
    std::size_t begin = part.find_first_not_of(" \t\r\n");
    const std::size_t end = part.find_last_not_of(" \t\r\n");
    // An empty or all-blank part has no first character to start from; without this test the
    // indexing below would use npos.
    if (begin == std::string::npos) return false;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over here. A lone "+"
    // then leaves an empty range, which the test below rejects.
    if (part[begin] == '+') ++begin;
    const char* first = part.data() + begin;
    const char* last = part.data() + end + 1;
    if (first >= last) return false;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Both conditions are needed: "12a" parses as 12 but stops before the end, while a number
    // beyond 32 bits reaches the end with an error code.
    return ec == std::errc() && ptr == last;
}

// The version of a header, without logging: none unless it has three numeric parts.
std::optional<Game::Version> QuietVersion(const std::string& text) {
    // Serves the game-data file, whose version must not overwrite SavedVersion; that one belongs
    // to the user data.
    Game::Version version{0, 0, 0};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t dot = text.find('.', start);
        if (dot == std::string::npos && i < 2) return std::nullopt;
        if (!ParseVersionPart(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start),
                              version[i]))
            return std::nullopt;
        start = dot == std::string::npos ? text.size() : dot + 1;
    }
    return version;
}

// Called after the last record of a strictly read file. Leftover bytes mean that the records and
// the file disagree about the layout, even though each read succeeded.
void RequireNothingLeft(std::istream& stream, const char* file) {
    const std::int64_t left = Serializer::RemainingBytes(stream);
    if (left > 0)
        throw std::runtime_error(std::string("(Game.Load) ") + file + ": " + std::to_string(left) +
                                 " bytes are left over after the last record.");
}

// The trailer goes on last, over the finished bytes, and must be taken off again before the
// loaders parse them. The file is touched only after the whole content exists in memory.
void WriteWithTrailer(const std::filesystem::path& path, const std::ostringstream& stream) {
    std::string bytes = stream.str();
    SaveTrailer::Append(bytes, Game::WorldSeed);
    AtomicFileWriter::Write(path, bytes);
}

} // namespace

Game::Data::Data() {
    // One reading of the clock serves all three fields, so a fresh record has an idle time of
    // exactly zero; separate readings could differ by some ticks.
    const engine::DateTime now = engine::Clock::UtcNow();
    FirstPlay = now;
    LastPause = now;
    LastResume = now;
}

engine::TimeSpan Game::Data::TimeSinceFirstPlay() const { return engine::Clock::UtcNow() - FirstPlay; }

// Five untagged values whose order is the format. Load must read them in the same order, and a
// field added here changes the layout that StrictLayoutVersion stands for.
void Game::Data::Save(std::ostream& stream, const Data& data) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, data.FirstPlay);
    Serializer::Serialize(stream, data.LastPause);
    Serializer::Serialize(stream, data.LastResume);
    Serializer::Serialize(stream, data.TotalIdleTime);
    Serializer::Serialize(stream, data.TotalGameTime);
}

std::unique_ptr<Game::Data> Game::Data::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    // The record is built apart from Session, so a throw halfway discards it and no half-read
    // record reaches the game.
    auto data = std::make_unique<Data>();
    data->FirstPlay = CheckedDateTime(stream, "FirstPlay");
    data->LastPause = CheckedDateTime(stream, "LastPause");
    data->LastResume = CheckedDateTime(stream, "LastResume");
    data->TotalIdleTime = CheckedTotal(stream, "TotalIdleTime");
    data->TotalGameTime = CheckedTotal(stream, "TotalGameTime");
    return data;
}

// "UserData" becomes "UserData.savb" in the data folder, while a name that already has an
// extension is used as given.
std::filesystem::path Game::PersistentFilePath(const std::string& fileName) {
    std::filesystem::path name(fileName);
    if (!name.has_extension()) name += SaveFileExtension;
    return engine::Platform::PersistentDataPath() / name;
}

// Several failures may report the same error; the search keeps the first and leaves the order as
// met.
void Game::AddError(LoadingError error) {
    if (std::find(Errors.begin(), Errors.end(), error) == Errors.end()) Errors.push_back(error);
}

void Game::WriteFileHeader(std::ostream& stream, const std::string& fileName) {
    try {
        FileHeader::Save(stream, FileHeader(fileName));
    } catch (const std::exception& e) {
        Log::PrintError("(Game.WriteHeaderFile) {0} write header exception: {1}", fileName, e.what());
    }
}

void Game::SaveAll() {
    SaveUserData();
    SaveGameData();
}

// Sections are written in table order, and LoadUserDataBytes walks the same table, so reordering
// it changes the file format. A section that throws does so before the file is touched, which
// leaves the old save in place.
void Game::SaveUserData() {
    std::ostringstream stream;
    WriteFileHeader(stream, UserDataFileName);
    for (const UserDataSection& section : UserDataSections()) section.Save(stream);
    WriteWithTrailer(PersistentFilePath(UserDataFileName), stream);
}

void Game::SaveGameData() {
    std::ostringstream stream;
    WriteFileHeader(stream, GameDataFileName);
    // A session always exists once play has been entered; a save before that records a fresh one, so the
    // file never lacks its record.
    if (!Session) Session = std::make_unique<Data>();
    Data::Save(stream, *Session);
    WriteWithTrailer(PersistentFilePath(GameDataFileName), stream);
}

// Both loads run before the results are compared. Joining them with && would skip the game data
// after a user-data failure, leaving Session unset and its errors unrecorded.
LoadingStatus Game::LoadAll() {
    const bool user = TryLoadUserData();
    const bool game = TryLoadGameData();
    if (user && game) return LoadingStatus::Successful;
    if (!user && game) return LoadingStatus::UserDataFailed;
    if (user && !game) return LoadingStatus::GameDataFailed;
    return LoadingStatus::DataFailed;
}

bool Game::TryLoadUserData() {
    const auto path = PersistentFilePath(UserDataFileName);
    if (!FileExists(path)) {
        Log::PrintError("(Game.LoadUserData) No user data found!");
        AddError(LoadingError::UserDataMissing);
        return false;
    }
    // Reading is kept apart from parsing: this function deals with the file, and LoadUserDataBytes
    // works on bytes alone.
    std::string bytes;
    try {
        bytes = AtomicFileWriter::ReadAll(path);
    } catch (const std::exception& e) {
        Log::PrintError(std::string("(Game.LoadUserData) Loading user data has failed with message: ") + e.what());
        AddError(LoadingError::UserDataCorrupted);
        return false;
    }
    return LoadUserDataBytes(std::move(bytes));
}

// Takes the trailer off, checks the header, settles the version, then loads the sections in table
// order. An exception that gets out of any of these steps ends in the catch at the bottom as
// UserDataCorrupted.
bool Game::LoadUserDataBytes(std::string bytes) {
    const Serializer::FiniteOnly finiteOnly;
    try {
        // A flipped bit fails the checksum; a file without a trailer (an older version's) goes on.
        SaveTrailer::Remove(bytes);
        // The whole file is in memory, so every length and count is checked against exactly the bytes left.
        std::istringstream stream(std::move(bytes));
        const FileHeader header = FileHeader::Load(stream);
        // Checked before the version and the sections, so no section is loaded from another app's
        // file.
        if (header.AppName != engine::Platform::ProductName()) {
            Log::PrintError("(Game.LoadUserData) GameData file header shows app name: " + header.AppName);
            AddError(LoadingError::UserDataIncorrectAppName);
            return false;
        }
        // Sets SavedVersion, which the VersionAtLeast calls below compare against, so it must come
        // before them. Fewer than three parts throws and counts as corruption; a part that is not
        // a number only gives false, and loading goes on.
        const bool versionParsed = TryParseHeaderVersion(header);
        if (!versionParsed) AddError(LoadingError::VersionParsingError);

        // A file of this build's layout must hold its sections exactly; older files read short as zeros.
        const bool strict = versionParsed && VersionAtLeast(StrictLayoutVersion);
        // The optional lets the guard exist only for strict files and yet outlive the if, so that
        // it covers the section reads below. Versions compare part by part as numbers: 1.10.0 is
        // above 1.2.0 and read strictly, 1.1.9 is not.
        std::optional<Serializer::EndIsDamage> endIsDamage;
        if (strict) endIsDamage.emplace();

        const auto& sections = UserDataSections();
        // The first four sections are read whatever the version, and an error in one fails the
        // load. The table must therefore hold at least four entries and keep these in front.
        for (std::size_t i = 0; i < 4; ++i) sections[i].Load(stream);
        for (std::size_t i = 4; i < sections.size(); ++i) {
            const UserDataSection& section = sections[i];
            if (versionParsed) {
                // A file older than the section's minimum version does not contain it. Reading it
                // anyway would consume the bytes of the section after it.
                if (VersionAtLeast(section.MinimumVersion)) section.Load(stream);
                continue;
            }
            // The file's layout is unknown: read every section, each on its own, from where the stream stands.
            try {
                section.Load(stream);
            } catch (const std::exception& e) {
                Log::PrintError(fmt::runtime(section.FailureLog), e.what());
            }
        }
        // Only meaningful once each section has had its turn, since any bytes still unread then
        // belong to no record.
        if (strict) RequireNothingLeft(stream, UserDataFileName);
        return true;
    } catch (const std::exception& e) {
        Log::PrintError(std::string("(Game.LoadUserData) Loading user data has failed with message: ") + e.what());
        AddError(LoadingError::UserDataCorrupted);
        return false;
    }
}

bool Game::TryParseHeaderVersion(const FileHeader& header) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = header.Version.find('.', start);
        parts.push_back(header.Version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        // The part is stored before this test, so text without a dot still gives one part, and a
        // trailing dot gives an empty last one.
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 3)
        throw std::runtime_error("(Game.TryParseHeaderVersion) The version \"" + header.Version +
                                 "\" has fewer than three parts.");

    static constexpr const char* PartNames[] = {"major", "minor", "patch"};
    Version version{0, 0, 0};
    bool parsed = true;
    for (std::size_t i = 0; i < 3; ++i) {
        if (ParseVersionPart(parts[i], version[i])) continue;
        // Resets the part and carries on instead of returning, so each unreadable part is logged
        // and the readable ones keep their values.
        version[i] = 0;
        parsed = false;
        Log::PrintError(std::string("(Game.LoadUserData) Parsing error on ") + PartNames[i] + " version: " + parts[i] +
                        " Full string: " + header.Version);
    }
    Log::Print("(Game.LoadUserData) Game version: {0}.{1}.{2}", version[0], version[1], version[2]);
    // Stored even when parsing failed. When the version has too few parts, the throw above leaves
    // the previous value standing.
    SavedVersion = version;
    return parsed;
}

// Whichever way this ends, Session holds a record afterwards: the loaded one, or a fresh one on
// each failure path here and in LoadGameDataBytes.
bool Game::TryLoadGameData() {
    const auto path = PersistentFilePath(GameDataFileName);
    if (!FileExists(path)) {
        Log::PrintError("(Game.TryLoadGameData) GameData file missing!");
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataMissing);
        return false;
    }
    std::string bytes;
    try {
        bytes = AtomicFileWriter::ReadAll(path);
    } catch (const std::exception& e) {
        Log::PrintError("(Game.TryLoadGameData) GameData file reading error. {0}", e.what());
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataCorrupted);
        return false;
    }
    return LoadGameDataBytes(std::move(bytes));
}

bool Game::LoadGameDataBytes(std::string bytes) {
    // Stream and header are declared outside the first try, because the second one reads on from
    // the point where the header ended.
    std::istringstream stream;
    FileHeader header;
    try {
        SaveTrailer::Remove(bytes);
        stream.str(std::move(bytes));
        header = FileHeader::Load(stream);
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
        // A version that cannot be parsed is no error here, unlike in the user data; the record is
        // then read without the strict checks.
        const std::optional<Version> version = QuietVersion(header.Version);
        const bool strict = version && *version >= StrictLayoutVersion;
        std::optional<Serializer::EndIsDamage> endIsDamage;
        if (strict) endIsDamage.emplace();
        // Held in a local until the leftover check has passed, so Session is replaced only by a
        // record from a file that was accepted.
        auto session = Data::Load(stream);
        if (strict) RequireNothingLeft(stream, GameDataFileName);
        Session = std::move(session);
    } catch (const std::exception&) {
        Log::PrintError("(Game.LoadAll) GameData loading failure!");
        Session = std::make_unique<Data>();
        AddError(LoadingError::GameDataCorrupted);
        return false;
    }
    return true;
}

// Reads the file afresh and changes none of the loading state, so it can be called before a load.
std::optional<std::uint32_t> Game::SavedSeed() {
    try {
        return SaveTrailer::PeekSeed(AtomicFileWriter::ReadAll(PersistentFilePath(UserDataFileName)));
    } catch (const std::exception&) {
        return std::nullopt; // missing or unreadable: the load says why
    }
}

bool Game::SaveFileExists(const std::string& fileName) { return FileExists(PersistentFilePath(fileName)); }

// Works from Errors, so it must run after the load and before ClearSession empties the list. A
// missing file or an unparsed version does not count as damage, and that file keeps its name.
void Game::KeepDamagedFiles() {
    auto failed = [](LoadingError a, LoadingError b) {
        return std::find(Errors.begin(), Errors.end(), a) != Errors.end() ||
               std::find(Errors.begin(), Errors.end(), b) != Errors.end();
    };
    const std::pair<const char*, bool> files[] = {
        {UserDataFileName, failed(LoadingError::UserDataCorrupted, LoadingError::UserDataIncorrectAppName)},
        {GameDataFileName, failed(LoadingError::GameDataCorrupted, LoadingError::GameDataIncorrectAppName)},
    };
    for (const auto& [name, damaged] : files) {
        if (!damaged) continue;
        const auto path = PersistentFilePath(name);
        auto kept = path;
        // The suffix follows the extension: "UserData.savb" becomes "UserData.savb.damaged", a
        // name the loaders do not open.
        kept += DamagedFileSuffix;
        std::error_code error;
        // The error_code overload turns a failed rename into a log line, so one file's failure
        // does not stop the other from being kept.
        std::filesystem::rename(path, kept, error);
        if (error)
            Log::PrintError("(Game.KeepDamagedFiles) Keeping {0} failed: {1}", path.filename().string(),
                            error.message());
        else
            Log::Print("(Game.KeepDamagedFiles) The damaged {0} is kept as {1}", path.filename().string(),
                       kept.filename().string());
    }
}

// A removal that fails does not throw; it gives false, as a file that was not there does.
bool Game::Delete(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::remove(PersistentFilePath(fileName), error);
}

// Leaves GameStarted and WorldSeed alone. Session is null afterwards, until a load or SaveGameData
// makes a record.
void Game::ClearSession() {
    Session.reset();
    SavedVersion = {0, 0, 0};
    Errors.clear();
}

// WorldSeed keeps its value here too, so a later save still writes it into the trailers unless it
// is set anew.
void Game::ClearAll() {
    ClearSession();
    GameStarted = false;
}
