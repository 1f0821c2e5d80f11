// Save files: header bytes, whole-world round trips, the version table and every loading error.
#include <cstdio>
#include <sstream>

#include "SaveFixture.h"
#include "audio/AudioUI.h"
#include "economy/ResourceModifiers.h"
#include "persistence/FileHeader.h"
#include "persistence/SaveTrailer.h"
#include "persistence/Serializer.h"
#include "persistence/UserDataSections.h"
#include "persistence/VectorSerializer.h"
#include "ui/LoadingFailureNotification.h"

using Corvex::Serialization::Serializer;
using Corvex::Serialization::Vectors::VectorSerializer;

namespace {

// Takes ints so that values above 0x7F, such as 0xFF, can stand in a braced list without a
// narrowing error; each one is cut to a single byte.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Goes through FileHeader::Save, so the layout is the real writer's and only the app name and
// version are replaced. That lets a test claim any version, even one that does not parse.
std::string Header(const std::string& fileName, const std::string& version, const std::string& app = "Skerry") {
    FileHeader header(fileName);
    header.AppName = app;
    header.Version = version;
    std::ostringstream out;
    FileHeader::Save(out, header);
    return out.str();
}

// A user-data file as a given version wrote it, with the record layouts of that version: 4-byte stock amounts
// (empty pool data here, so the width does not show), the exploration record without the cap before 0.6.1 and
// without timed explorations before 0.7.5, and only the sections that version had.
struct OldFile {
    // Written into the header as it stands and also parsed by Build, which picks the record widths
    // from it.
    std::string version;
    // How many sections to write, counted in file order. The first four are written whatever the
    // number is, so values below 4 give the same file as 4.
    int sections;
    // Differs from the 0 that the tests expect when the free-chest section is not read, so a
    // skipped section cannot pass for a read one.
    float freeChest = 99.0f;
    engine::TimeSpan budget = engine::TimeSpan::FromHours(5);
    // Pool data with one stock, its amount in the width of the version (4 bytes before 1.1.6).
    bool withPool = false;

    // Writes the sections back to back, with no tags or lengths between them. A reader that takes
    // one field too many or too few therefore misreads what follows, which is what the version
    // tests rely on.
    std::string Build() const {
        std::ostringstream out;
        out << Header("UserData", version);
        // When this flag is false it is the whole pool section, and the buildings follow at once.
        Serializer::Serialize(out, withPool); // 1 pool data
        if (withPool) {
            Serializer::Serialize(out, std::string("Assets"));
            Serializer::Serialize(out, false);
            Serializer::Serialize(out, std::int32_t{1});
            Serializer::Serialize(out, std::string("food"));
            Serializer::Serialize(out, std::string("food"));
            // 250.5 is exact both as a float and as a double, so the tests can compare the loaded
            // amount with == for either width. Version 1.1.5 gets 4 bytes here, 1.1.6 gets 8.
            if (Parse() < Game::Version{1, 1, 6})
                Serializer::Serialize(out, 250.5f);
            else
                Serializer::Serialize(out, 250.5);
            ResourceModifiers::Save(out, ResourceModifiers());
        }
        Serializer::SerializeCollection(out, std::vector<int>{}, Serializer::Write{}); // 2 no buildings
        VectorSerializer::Serialize(out, Vec3{1.5f, -2.0f, -10.0f});                   // 3 camera
        Serializer::Serialize(out, 7.0f);
        Serializer::Serialize(out, false); // 4 no research states
        if (sections >= 5) {               // 5 exploration
            Serializer::SerializeCollection(out, std::vector<GridPos>{GridPos(3, 4, 0)}, VectorSerializer::Write{});
            Serializer::Serialize(out, std::int32_t{12});
            Serializer::Serialize(out, 1.75);
            const Game::Version v = Parse();
            // The record grows in two steps: 0.5.4 has neither extra field, 0.6.1 would add the
            // cap of 9, and 0.9.9 has the cap and the empty dictionary of timed explorations.
            if (v > Game::Version{0, 6, 0}) Serializer::Serialize(out, std::int32_t{9});
            if (v >= Game::Version{0, 7, 5})
                Serializer::SerializeDictionary(out, std::vector<std::pair<GridPos, float>>{},
                                                VectorSerializer::Write{}, Serializer::Write{});
        }
        if (sections >= 6)
            Serializer::SerializeDictionary(out, std::vector<std::pair<std::string, int>>{}, Serializer::Write{},
                                            Serializer::Write{});
        if (sections >= 7) Serializer::Serialize(out, budget);
        if (sections >= 8) Serializer::Serialize(out, freeChest);
        // Objectives: the index 0, then two false flags for empty slots.
        if (sections >= 9) {
            Serializer::Serialize(out, std::int32_t{0});
            Serializer::Serialize(out, false);
            Serializer::Serialize(out, false);
        }
        if (sections >= 10) Serializer::SerializeCollection(out, std::vector<GridPos>{}, VectorSerializer::Write{});
        return out.str();
    }
    // Reads the version apart from Game::TryParseHeaderVersion, so the layout of a test file does
    // not depend on the code under test. Parts that sscanf does not reach stay 0: "1.2" gives {1,
    // 2, 0}.
    Game::Version Parse() const {
        Game::Version v{};
        std::sscanf(version.c_str(), "%d.%d.%d", &v[0], &v[1], &v[2]);
        return v;
    }
};

// A collection count far beyond the bytes left: fails any collection reader that reaches it.
const std::string DamagedCollection = Bytes({0x00, 0xFF, 0xFF, 0xFF, 0x7F});

// A span as the serializer writes it. Used as a tail, it is a valid value that a reader going one
// section too far would take for the idle budget without failing.
std::string SpanBytes(engine::TimeSpan span) {
    std::ostringstream out;
    Serializer::Serialize(out, span);
    return out.str();
}

// A game-data file with a default session record. The app name can be changed to get a file that
// is whole but belongs to another application.
std::string GameDataFile(const std::string& app = "Skerry") {
    std::ostringstream out;
    out << Header("GameData", "1.2.0", app);
    Game::Data::Save(out, Game::Data());
    return out.str();
}

} // namespace

TEST_F(SaveTest, BothFilesBeginWithNameAndLocalModificationTime) {
    SaveWorld::Regenerate(7);
    Game::Session = std::make_unique<Game::Data>();
    Game::SaveAll();
    // The header stores local time, so the expected ticks are the fixture's start time moved by
    // its offset.
    const std::int64_t local = (Start() + LocalOffset).ticks;
    for (const char* name : {"UserData", "GameData"}) {
        const std::string bytes = FileBytes(name);
        ASSERT_GT(bytes.size(), 21u);
        // A zero byte, then the name's length as four little-endian bytes. Both names have 8
        // letters, so one prefix serves both; the name fills bytes 5 to 12 and the time bytes 13
        // to 20.
        EXPECT_EQ(bytes.substr(0, 5), Bytes({0x00, 0x08, 0x00, 0x00, 0x00})) << name;
        EXPECT_EQ(bytes.substr(5, 8), name);
        std::string time;
        // Takes the ticks apart from the lowest byte up, so the expected bytes are little-endian
        // whatever the host's byte order is.
        for (int i = 0; i < 8; ++i) time.push_back(static_cast<char>((local >> (8 * i)) & 0xFF));
        EXPECT_EQ(bytes.substr(13, 8), time) << name;
        std::istringstream in(bytes);
        const FileHeader header = FileHeader::Load(in);
        EXPECT_EQ(header.AppName, "Skerry");
        EXPECT_EQ(header.Version, engine::Platform::Version());
        EXPECT_EQ(header.EngineVersion, engine::Platform::EngineVersion());
    }
    // The game-data file is its header, the five 8-byte fields of the session record and the trailer.
    EXPECT_EQ(FileBytes("GameData").size(),
              Header("GameData", engine::Platform::Version()).size() + 40 + SaveTrailer::Size);
    // The extension is added only when it is missing, so both spellings name the same file.
    EXPECT_EQ(Game::PersistentFilePath("UserData"), Game::PersistentFilePath("UserData.savb"));
    EXPECT_EQ(Game::PersistentFilePath("UserData"), folder / "UserData.savb");
}

TEST_F(SaveTest, WholeWorldComesBackOverTheRegeneratedWorldAndSavesToTheSameBytes) {
    SaveWorld::Regenerate(1234);
    SaveWorld::Populate();
    Game::Session = std::make_unique<Game::Data>();
    Game::Session->TotalGameTime = engine::TimeSpan::FromMinutes(95);
    Game::Session->FirstPlay = Start() - engine::TimeSpan::FromHours(30);
    Game::SaveAll();
    const std::string user = FileBytes("UserData"), game = FileBytes("GameData");

    // The world lives in static state that is regenerated below, so everything to be compared is
    // copied first. Buildings are reduced to type and level, because the objects themselves do not
    // last.
    const StockPile assets = ResourcePool::Assets();
    std::size_t modifiers = 0;
    for (const auto& [type, list] : ResourcePool::Modifiers().All()) modifiers += list.size();
    std::vector<std::pair<std::string, int>> buildings;
    for (const auto& b : Buildings::All()) buildings.emplace_back(b->Type(), b->Level());
    const auto explored = Exploration::ExploredTiles();
    const auto researches = Researches::States();
    const engine::TimeSpan budget = IdleTime::AvailableIdleTime();
    const auto items = Inventory::AllItemStacks();
    const std::int32_t objectiveIndex = Objectives::ObjectiveIndex();
    std::vector<GridPos> marks;
    for (const auto& [position, marker] : TreasureMaps::MarkedTiles()) marks.push_back(position);
    // Guards against an empty comparison: if the populated world held no buildings, items, marks,
    // objectives or modifiers, the checks after the load would prove nothing.
    ASSERT_GE(buildings.size(), 10u);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(marks.size(), 2u);
    ASSERT_TRUE(Objectives::Slot(0) && Objectives::Slot(1));
    ASSERT_GT(modifiers, 0u);
    // MinTimeLevel is what the budget reads when its section is not loaded, so the saved value has
    // to differ from it.
    ASSERT_NE(budget, IdleTime::MinTimeLevel);

    // The same seed gives the file the same world to load over. No buildings stand after this, so
    // those found later come from the file.
    SaveWorld::Regenerate(1234);
    ASSERT_EQ(Buildings::All().size(), 0u);
    EXPECT_EQ(Game::LoadAll(), LoadingStatus::Successful) << AllLines();
    EXPECT_TRUE(Game::Errors.empty());
    EXPECT_EQ(Game::SavedVersion, (Game::Version{1, 2, 0}));
    EXPECT_TRUE(Logged("I (Game.LoadUserData) Game version: 1.2.0")) << AllLines();

    // The count is compared first, since the loop below walks the old stocks only and would not
    // notice an additional one.
    ASSERT_EQ(ResourcePool::Assets().Count(), assets.Count());
    for (const Stock& s : assets) EXPECT_EQ(ResourcePool::Assets()[s.resource].amount, s.amount) << s.resource;
    std::size_t loadedModifiers = 0;
    for (const auto& [type, list] : ResourcePool::Modifiers().All()) loadedModifiers += list.size();
    EXPECT_EQ(loadedModifiers, modifiers);
    std::vector<std::pair<std::string, int>> loaded;
    for (const auto& b : Buildings::All()) {
        loaded.emplace_back(b->Type(), b->Level());
        // The map has to point at this very object, not merely at a building of the same type.
        EXPECT_EQ(Map::GetBuilding(b->MapPosition()), b.get());
    }
    // Compared as a list, so the order of the buildings has to survive as well.
    EXPECT_EQ(loaded, buildings);
    EXPECT_EQ(Exploration::ExploredTiles(), explored);
    // These literals have to agree with what SaveWorld::Populate sets up; change them together.
    EXPECT_EQ(Exploration::WorkersCommitted(), 37);
    EXPECT_EQ(Exploration::ExplorePointsCap(), 5);
    EXPECT_EQ(Researches::States(), researches);
    EXPECT_EQ(IdleTime::AvailableIdleTime(), budget);
    EXPECT_EQ(FreeChest::TimeLeft(), 1234.5f);
    EXPECT_EQ(Inventory::AllItemStacks(), items);
    EXPECT_EQ(Objectives::ObjectiveIndex(), objectiveIndex);
    EXPECT_TRUE(Objectives::Slot(0) && Objectives::Slot(1));
    std::vector<GridPos> loadedMarks;
    for (const auto& [position, marker] : TreasureMaps::MarkedTiles()) loadedMarks.push_back(position);
    EXPECT_EQ(loadedMarks, marks);
    ASSERT_TRUE(Game::Session);
    EXPECT_EQ(Game::Session->TotalGameTime, engine::TimeSpan::FromMinutes(95));
    EXPECT_EQ(Game::Session->FirstPlay, Start() - engine::TimeSpan::FromHours(30));

    // Whatever a section holds (camera, inventory, objectives, treasure maps included), saving the loaded
    // world again gives the same bytes.
    Game::SaveAll();
    // The header carries the modification time, so equal bytes also need the test clock to read
    // the same at both saves.
    EXPECT_EQ(FileBytes("UserData"), user);
    EXPECT_EQ(FileBytes("GameData"), game);
}

TEST_F(SaveTest, OlderFilesAreReadWithTheSectionsTheirVersionHad) {
    struct Case {
        const char* version;
        int sections;
        std::string tail; // what a reader would meet if it read one section too many
        bool budgetRead, chestRead;
    };
    // Each row ends where its version's sections end, and the tail then catches a reader that goes
    // on. A damaged collection would fail the load; a valid value would turn up as a wrong result,
    // such as a budget of 7 hours for 0.5.4, where MinTimeLevel is expected.
    const Case cases[] = {
        {"0.2.9", 4, DamagedCollection, false, false},                         // no exploration
        {"0.4.9", 5, DamagedCollection, false, false},                         // no inventory
        {"0.5.4", 6, SpanBytes(engine::TimeSpan::FromHours(7)), false, false}, // no idle budget
        {"0.5.6", 7, Bytes({0x00, 0x00, 0x80, 0x3F}), true, false},            // no free chest (1.0f would be read)
        {"0.5.7", 8, "", true, true},
        {"0.9.9", 9, DamagedCollection, true, true}, // objectives, but no treasure maps
        {"1.1.0", 10, "", true, true},
        {"1.1.5", 10, "", true, true},
        {"2.0.0", 10, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SaveWorld::Regenerate(3);
        // No trailer is appended. The load still has to succeed, and for these older versions the
        // unread tail must not count as an error.
        WriteBytes("UserData", OldFile{c.version, c.sections}.Build() + c.tail);
        EXPECT_TRUE(Game::TryLoadUserData()) << AllLines();
        EXPECT_TRUE(Game::Errors.empty());
        EXPECT_EQ(IdleTime::AvailableIdleTime(),
                  c.budgetRead ? engine::TimeSpan::FromHours(5) : IdleTime::MinTimeLevel);
        EXPECT_EQ(FreeChest::TimeLeft(), c.chestRead ? 99.0f : 0.0f);
        EXPECT_EQ(Exploration::IsExplored(GridPos(3, 4, 0)), c.sections >= 5);
        if (c.sections >= 5) {
            // VersionAtLeast asks about the file just loaded. Rows 0.4.9 to 0.5.7 carry no cap and
            // expect 2; from 0.9.9 on the 9 written by Build is read.
            EXPECT_EQ(Exploration::ExplorePointsCap(), Game::VersionAtLeast({0, 6, 1}) ? 9 : 2);
        }
    }
    // The stock amounts of the pool's data are 4 bytes wide before 1.1.6 and 8 bytes from then on.
    for (const char* version : {"0.9.9", "1.1.5", "1.1.6"}) {
        SaveWorld::Regenerate(3);
        // Ten sections are written even for 0.9.9, whose reader stops after the ninth; the empty
        // treasure-map collection is then simply left unread.
        OldFile file{version, 10};
        file.withPool = true;
        WriteBytes("UserData", file.Build());
        EXPECT_TRUE(Game::TryLoadUserData()) << version << AllLines();
        EXPECT_EQ(ResourcePool::Assets()["food"].amount, 250.5) << version;
        // A wrong amount width would shift the stream by 4 bytes, so the budget and the chest time
        // show whether the reader stayed in step.
        EXPECT_EQ(IdleTime::AvailableIdleTime(), engine::TimeSpan::FromHours(5))
            << version << ": later sections aligned";
        EXPECT_EQ(FreeChest::TimeLeft(), 99.0f) << version;
    }

    // The treasure-map section is read from 1.1.0 on: there the damaged collection fails the load.
    SaveWorld::Regenerate(3);
    // The same damaged bytes after nine sections load without error as 0.9.9 above, so the version
    // alone decides whether they are read.
    WriteBytes("UserData", OldFile{"1.1.0", 9}.Build() + DamagedCollection);
    EXPECT_FALSE(Game::TryLoadUserData());
    EXPECT_EQ(Game::Errors, std::vector<LoadingError>{LoadingError::UserDataCorrupted});
}

TEST_F(SaveTest, VersionOfTwoPartsIsCorruptAndAnUnparsablePartReadsEverySectionOnItsOwn) {
    // Build parses "1.2" as {1, 2, 0} and writes a full body, so the missing third part of the
    // version is what is wrong with this file.
    WriteBytes("UserData", OldFile{"1.2", 10}.Build());
    EXPECT_FALSE(Game::TryLoadUserData());
    EXPECT_EQ(Game::Errors, std::vector<LoadingError>{LoadingError::UserDataCorrupted});
    EXPECT_TRUE(LoggedStartingWith("E (Game.LoadUserData) Loading user data has failed with message: ")) << AllLines();

    // Minor part "x": logged, counted as 0, and every section read on its own. The exploration record is
    // damaged; its failure is logged and the sections after it are read from where the stream stands.
    Game::ClearSession();
    // ClearSession empties the recorded errors but the fixture's log lines are kept apart, so both
    // are reset before the second load is judged.
    lines.clear();
    SaveWorld::Regenerate(3);
    std::string file = Header("UserData", "1.x.7");
    {
        // Put together by hand, because OldFile cannot place a broken record between good ones.
        std::ostringstream out;
        Serializer::Serialize(out, false);
        Serializer::SerializeCollection(out, std::vector<int>{}, Serializer::Write{});
        VectorSerializer::Serialize(out, Vec3{});
        Serializer::Serialize(out, 0.0f);
        Serializer::Serialize(out, false);
        // A zero byte and the count 0x7FFFFFFF, 2147483647 in decimal. The reader gives up right
        // after these five bytes, so the next section starts exactly at the dictionary below; a
        // failure further in would leave the stream out of step.
        out << DamagedCollection; // exploration
        Serializer::SerializeDictionary(out, std::vector<std::pair<std::string, int>>{}, Serializer::Write{},
                                        Serializer::Write{});
        Serializer::Serialize(out, engine::TimeSpan::FromHours(6));
        Serializer::Serialize(out, 42.0f);
        file += out.str();
    }
    WriteBytes("UserData", file);
    EXPECT_TRUE(Game::TryLoadUserData()) << AllLines();
    // The load succeeds although an error is recorded: an unparsable version part does not stop
    // it. The exploration failure is only logged and does not appear in this list.
    EXPECT_EQ(Game::Errors, std::vector<LoadingError>{LoadingError::VersionParsingError});
    EXPECT_TRUE(Logged("E (Game.LoadUserData) Parsing error on minor version: x Full string: 1.x.7")) << AllLines();
    EXPECT_TRUE(Logged("I (Game.LoadUserData) Game version: 1.0.7"));
    EXPECT_EQ(Game::SavedVersion, (Game::Version{1, 0, 7}));
    EXPECT_TRUE(LoggedStartingWith("E (Game.LoadUserData) Exploration failed to load! ")) << AllLines();
    // Values written after the broken record; they come back only if reading went on at the right
    // byte.
    EXPECT_EQ(IdleTime::AvailableIdleTime(), engine::TimeSpan::FromHours(6));
    EXPECT_EQ(FreeChest::TimeLeft(), 42.0f);

    FileHeader header;
    struct Part {
        const char* version;
        bool parsed;
        Game::Version result;
    };
    // Parts beyond the third are ignored, and a leading space or plus sign is accepted. A part
    // that is not a number, is empty or does not fit an int counts as 0, and the other parts keep
    // their values: "1..3" gives {1, 0, 3}.
    const Part parts[] = {{"1.2.0", true, {1, 2, 0}},    {"1.2.0.9", true, {1, 2, 0}},
                          {" 3.+4.5 ", true, {3, 4, 5}}, {"a.2.3", false, {0, 2, 3}},
                          {"1.2.", false, {1, 2, 0}},    {"1.2.99999999999", false, {1, 2, 0}},
                          {"1..3", false, {1, 0, 3}}};
    for (const Part& p : parts) {
        header.Version = p.version;
        EXPECT_EQ(Game::TryParseHeaderVersion(header), p.parsed) << p.version;
        // SavedVersion is filled in even when the call returns false.
        EXPECT_EQ(Game::SavedVersion, p.result) << p.version;
    }
    // Fewer than three parts throw instead of returning false. "1.2." above has a third part,
    // though an empty one, and so only returns false.
    for (const char* bad : {"", "1", "1.2"}) {
        header.Version = bad;
        EXPECT_THROW(Game::TryParseHeaderVersion(header), std::runtime_error) << bad;
    }
}

TEST_F(SaveTest, EveryLoadingErrorIsLoggedRecordedAndGivesItsStatus) {
    // Loads without error, so in the row that uses it the game file alone decides the status.
    const std::string goodUser = OldFile{"1.2.0", 10}.Build();
    struct Case {
        const char* name;
        std::optional<std::string> user, game; // none: file missing
        // A folder in the file's place exists but cannot be read as a file, so the load has to
        // report it as corrupted and not as missing.
        bool userIsFolder, gameIsFolder;
        LoadingStatus status;
        std::vector<LoadingError> errors;
        std::vector<std::string> logs; // each logged line begins with one of these
    };
    // The bytes are little-endian, so 0x80 in the eighth one sets the sign bit and the ticks
    // become -2^63.
    const std::string past = Header("GameData", "1.2.0") + Bytes({0, 0, 0, 0, 0, 0, 0, 0x80}); // FirstPlay < 0
    // A failed user file does not keep LoadAll from trying the game file: where both fail, both
    // errors are expected, user data first, with DataFailed. A single failure gives the status of
    // that file.
    const Case cases[] = {
        {"both missing",
         std::nullopt,
         std::nullopt,
         false,
         false,
         LoadingStatus::DataFailed,
         {LoadingError::UserDataMissing, LoadingError::GameDataMissing},
         {"E (Game.LoadUserData) No user data found!", "E (Game.TryLoadGameData) GameData file missing!"}},
        {"game missing",
         goodUser,
         std::nullopt,
         false,
         false,
         LoadingStatus::GameDataFailed,
         {LoadingError::GameDataMissing},
         {"E (Game.TryLoadGameData) GameData file missing!"}},
        {"user missing",
         std::nullopt,
         GameDataFile(),
         false,
         false,
         LoadingStatus::UserDataFailed,
         {LoadingError::UserDataMissing},
         {"E (Game.LoadUserData) No user data found!"}},
        {"other apps",
         Header("UserData", "1.2.0", "Other"),
         GameDataFile("Other"),
         false,
         false,
         LoadingStatus::DataFailed,
         {LoadingError::UserDataIncorrectAppName, LoadingError::GameDataIncorrectAppName},
         {"E (Game.LoadUserData) GameData file header shows app name: Other",
          "E (Game.LoadAll) GameData file header shows app name: Other"}},
        {"damaged",
         Header("UserData", "1.2.0") + Bytes({1}) + DamagedCollection,
         past,
         false,
         false,
         LoadingStatus::DataFailed,
         {LoadingError::UserDataCorrupted, LoadingError::GameDataCorrupted},
         {"E (Game.LoadUserData) Loading user data has failed with message: ",
          "E (Game.LoadAll) GameData loading failure!"}},
        {"damaged headers",
         Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F}),
         Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F}),
         false,
         false,
         LoadingStatus::DataFailed,
         {LoadingError::UserDataCorrupted, LoadingError::GameDataCorrupted},
         {"E (Game.LoadUserData) Loading user data has failed with message: ",
          "E (Game.TryLoadGameData) GameData file reading error. "}},
        {"unreadable",
         std::nullopt,
         std::nullopt,
         true,
         true,
         LoadingStatus::DataFailed,
         {LoadingError::UserDataCorrupted, LoadingError::GameDataCorrupted},
         {"E (Game.LoadUserData) Loading user data has failed with message: ",
          "E (Game.TryLoadGameData) GameData file reading error. "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWorld::Regenerate(3);
        lines.clear();
        // remove_all takes a file or a folder and accepts a missing path, so every row starts with
        // neither file present.
        std::filesystem::remove_all(Game::PersistentFilePath("UserData"));
        std::filesystem::remove_all(Game::PersistentFilePath("GameData"));
        if (c.user) WriteBytes("UserData", *c.user);
        if (c.game) WriteBytes("GameData", *c.game);
        if (c.userIsFolder) std::filesystem::create_directory(Game::PersistentFilePath("UserData"));
        if (c.gameIsFolder) std::filesystem::create_directory(Game::PersistentFilePath("GameData"));
        EXPECT_EQ(Game::LoadAll(), c.status);
        EXPECT_EQ(Game::Errors, c.errors);
        // Only the beginning is compared, because some of these lines go on with the text of the
        // failure.
        for (const std::string& log : c.logs) EXPECT_TRUE(LoggedStartingWith(log)) << log << "\n" << AllLines();
        EXPECT_TRUE(Game::Session) << "a failed game-data load still leaves a session record";
    }
}

TEST_F(SaveTest, ShortFilesReadAsZerosAndTheErrorListKeepsEachErrorOnceInOrder) {
    // A header of an older version alone: every section reads past the end as empty values, which is not an
    // error by itself (files of the current layout are held to it, below).
    SaveWorld::Regenerate(3);
    // Nothing follows the header, so the whole body is read past the end of the file.
    WriteBytes("UserData", Header("UserData", "1.1.6"));
    WriteBytes("GameData", Header("GameData", "1.1.6"));
    EXPECT_EQ(Game::LoadAll(), LoadingStatus::Successful) << AllLines();
    // Zero ticks are accepted as the first play time, while the negative value in the test above
    // is rejected.
    EXPECT_EQ(Game::Session->FirstPlay.ticks, 0);

    Game::ClearSession();
    std::filesystem::remove(Game::PersistentFilePath("UserData"));
    // Added by hand before the user-data error, so the expected order is the order of arrival. The
    // two failing loads that follow must add UserDataMissing just once.
    Game::AddError(LoadingError::GameDataMissing);
    EXPECT_FALSE(Game::TryLoadUserData());
    EXPECT_FALSE(Game::TryLoadUserData());
    EXPECT_EQ(Game::Errors, (std::vector<LoadingError>{LoadingError::GameDataMissing, LoadingError::UserDataMissing}));
    Game::ClearSession();
    EXPECT_TRUE(Game::Errors.empty());
    EXPECT_FALSE(Game::Session);
    // ClearSession resets the saved version too, so one load's version does not carry over to the
    // next.
    EXPECT_EQ(Game::SavedVersion, (Game::Version{0, 0, 0}));
}

TEST_F(SaveTest, DeleteRemovesOneSaveFileAndSaysWhetherItExisted) {
    WriteBytes("UserData", "x");
    EXPECT_TRUE(Game::Delete("UserData"));
    // Names the same file with its extension; the first call has already removed it, so there is
    // nothing left to delete.
    EXPECT_FALSE(Game::Delete("UserData.savb"));
    EXPECT_FALSE(std::filesystem::exists(folder / "UserData.savb"));
}

TEST_F(SaveTest, FailureMessageListsTheErrorsInOrderAndOpensOnceAndOnlyForAFailure) {
    // No save files were written, so this records both missing-file errors, which the message
    // reads from Game::Errors.
    EXPECT_EQ(Game::LoadAll(), LoadingStatus::DataFailed);
    std::vector<std::string> sounds;
    // The handler refers to the local vector and is registered under this test object, so it has
    // to be removed before the test returns.
    AudioUI::Played.Add(this, [&](const std::string& sound) { sounds.push_back(sound); });

    LoadingFailureNotification message;
    // Statuses that are no failure return false and leave the message closed and its text empty.
    EXPECT_FALSE(message.DisplayLoadingFailureCode(LoadingStatus::NotApplicable));
    EXPECT_FALSE(message.DisplayLoadingFailureCode(LoadingStatus::Successful));
    EXPECT_FALSE(message.Active());
    EXPECT_TRUE(message.errorMessage.empty());

    EXPECT_TRUE(message.DisplayLoadingFailureCode(LoadingStatus::DataFailed));
    EXPECT_TRUE(message.Active());
    // Each error name is followed by a space, the last one included.
    const std::string text = "Your world save data is in a unrecoverable state and requires a restart. Error: "
                             "UserDataMissing GameDataMissing ";
    EXPECT_EQ(message.errorMessage, text);
    EXPECT_EQ(sounds, std::vector<std::string>{"notification"});
    EXPECT_TRUE(message.newGameButton.HasHandlers());
    EXPECT_TRUE(message.tryAgainButton.HasHandlers());

    // The text is put together when the message opens, so an error added later does not show; the
    // second call returns false and plays no further sound.
    Game::AddError(LoadingError::VersionParsingError);
    EXPECT_FALSE(message.DisplayLoadingFailureCode(LoadingStatus::UserDataFailed));
    EXPECT_EQ(message.errorMessage, text);
    EXPECT_EQ(sounds.size(), 1u);
    // Played is static and would otherwise keep a handler that refers to a vector that no longer
    // exists.
    AudioUI::Played.Remove(this);
}
