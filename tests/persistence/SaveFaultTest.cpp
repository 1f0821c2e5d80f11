// A save that fails or is killed at any point leaves the previous save loadable and whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveFixture.h"

namespace {

struct SavedPair {
    std::string user, game;
};

class SaveFaultTest : public SaveTest {
protected:
    static constexpr int Side = 8;

    // World A is on disk; world B (more assets, a used budget) is what the failing saves try to write.
    void SetUp() override {
        SaveTest::SetUp();
        SaveWorld::SmallIsland(Side);
        SaveWorld::Populate({.buildings = 20, .explored = 30, .modifiers = 3});
        Game::Session = std::make_unique<Game::Data>();
        Game::SaveAll();
        a = {FileBytes("UserData"), FileBytes("GameData")};

        ResourcePool::AddAsset(Stock("gold", 77));
        IdleTime::UpdateIdleTime(engine::TimeSpan::FromMinutes(3));
        FreeChest::SetTimeLeft(5.0f);
        engine::Clock::Advance(engine::TimeSpan::FromMinutes(1));
        Game::Session->TotalGameTime = engine::TimeSpan::FromHours(3);
        Game::SaveAll();
        b = {FileBytes("UserData"), FileBytes("GameData")};
        ASSERT_NE(a.user, b.user);
        ASSERT_NE(a.game, b.game);
        WriteBytes("UserData", a.user);
        WriteBytes("GameData", a.game);
    }

    // World B in memory, as the session holds it before the save.
    void EnterWorldB() {
        SaveWorld::SmallIsland(Side);
        ASSERT_TRUE(Game::LoadUserDataBytes(b.user));
        ASSERT_TRUE(Game::LoadGameDataBytes(b.game));
    }

    // The files on disk are whole saves (each the old or the new one) and load as such.
    void ExpectWholeSaves(const SavedPair& expected, const std::string& what) {
        EXPECT_EQ(FileBytes("UserData"), expected.user) << what;
        EXPECT_EQ(FileBytes("GameData"), expected.game) << what;
        SaveWorld::SmallIsland(Side);
        EXPECT_EQ(Game::LoadAll(), LoadingStatus::Successful) << what;
        const bool isA = expected.user == a.user;
        EXPECT_EQ(ResourcePool::Assets()["gold"].amount, isA ? 0.0 : 77.0) << what;
        EXPECT_EQ(FreeChest::TimeLeft(), isA ? 1234.5f : 5.0f) << what;
        EXPECT_EQ(Buildings::All().size(), 20u) << what;
    }

    bool TemporaryFilesLeft() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".tmp") return true;
        return false;
    }

    SavedPair a, b;
};

} // namespace

TEST_F(SaveFaultTest, SaveFailingAtEveryWriteStepLeavesThePreviousSaveWhole) {
    using Step = AtomicFileWriter::Step;
    struct Failure {
        int file; // 0 user data, 1 game data
        Step step;
        std::size_t at; // for Write: the disk is full after this many bytes
    };
    std::vector<Failure> failures;
    for (int file = 0; file < 2; ++file) {
        const std::size_t size = file == 0 ? b.user.size() : b.game.size();
        failures.push_back({file, Step::Open, 0});
        for (std::size_t at = 0; at < size; ++at) failures.push_back({file, Step::Write, at});
        for (Step step : {Step::Sync, Step::Close, Step::Rename, Step::SyncFolder}) failures.push_back({file, step, 0});
    }
    ASSERT_GT(failures.size(), 300u);

    // A file whose bytes equal a save that loads whole loads whole too: every failure compares the bytes,
    // and every step other than a byte position (and every 32nd position) also loads the files again.
    EnterWorldB();
    for (const Failure& f : failures) {
        const std::string what = std::string(f.file == 0 ? "UserData " : "GameData ") +
                                 AtomicFileWriter::StepName(f.step) + " at " + std::to_string(f.at);
        int opened = -1;
        AtomicFileWriter::Fault = [&](Step step, std::size_t written, std::size_t wanted) -> std::size_t {
            if (step == Step::Open) ++opened;
            if (opened != f.file || step != f.step) return wanted;
            if (step == Step::Write) return f.at > written ? f.at - written : 0;
            throw std::system_error(EIO, std::generic_category(), "injected failure");
        };
        EXPECT_THROW(Game::SaveAll(), std::system_error) << what;
        AtomicFileWriter::Fault = nullptr;
        EXPECT_FALSE(TemporaryFilesLeft()) << what;

        // Up to the rename the old file stands; once renamed, the new one. A failed user-data save also
        // keeps the game-data file from being written.
        const bool userReplaced = f.file == 1 || f.step == Step::SyncFolder;
        const bool gameReplaced = f.file == 1 && f.step == Step::SyncFolder;
        const SavedPair expected{userReplaced ? b.user : a.user, gameReplaced ? b.game : a.game};
        if (f.step != Step::Write || f.at % 32 == 0) {
            ExpectWholeSaves(expected, what);
            EnterWorldB();
        } else {
            ASSERT_EQ(FileBytes("UserData"), expected.user) << what;
            ASSERT_EQ(FileBytes("GameData"), expected.game) << what;
        }
        if (userReplaced) WriteBytes("UserData", a.user);
        if (gameReplaced) WriteBytes("GameData", a.game);
    }
}

TEST_F(SaveFaultTest, SaveKilledMidWayLeavesThePreviousSaveWhole) {
    using Step = AtomicFileWriter::Step;
    // Where the saving process dies: inside the user-data file's bytes, just before and after its rename,
    // and inside the game-data file.
    struct Kill {
        int file;
        Step step;
        std::size_t at;
    };
    const Kill kills[] = {{0, Step::Open, 0},
                          {0, Step::Write, 1},
                          {0, Step::Write, b.user.size() / 2},
                          {0, Step::Write, b.user.size() - 1},
                          {0, Step::Rename, 0},
                          {0, Step::SyncFolder, 0},
                          {1, Step::Write, 10},
                          {1, Step::Rename, 0}};
    for (const Kill& k : kills) {
        const std::string what = std::string(k.file == 0 ? "UserData " : "GameData ") +
                                 AtomicFileWriter::StepName(k.step) + " at " + std::to_string(k.at);
        EnterWorldB();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int opened = -1;
            AtomicFileWriter::Fault = [&](Step step, std::size_t written, std::size_t wanted) -> std::size_t {
                if (step == Step::Open) ++opened;
                if (opened != k.file || step != k.step) return wanted;
                if (step == Step::Write) {
                    if (written < k.at) return std::min(wanted, k.at - written);
                }
                ::kill(::getpid(), SIGKILL);
                return 0;
            };
            try {
                Game::SaveAll();
            } catch (...) {
            }
            ::_exit(3); // not reached: the save is killed first
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << what;

        const bool userReplaced = k.file == 1 || k.step == Step::SyncFolder;
        ExpectWholeSaves({userReplaced ? b.user : a.user, a.game}, what);

        // A temporary file left by the killed save is simply replaced by the next one.
        EnterWorldB();
        Game::SaveAll();
        EXPECT_FALSE(TemporaryFilesLeft()) << what;
        ExpectWholeSaves(b, what);
        WriteBytes("UserData", a.user);
        WriteBytes("GameData", a.game);
    }
}
