// What a crash, a kill, lost settings or a stalled frame loop may cost: the save files decide who the player
// is, the new world is saved at once, play is saved as it goes, "Try again" charges nothing, and a stall is
// credited as time away; a save that fails keeps the previous one and tells the player.
#include "SessionFixture.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "economy/Building.h"
#include "persistence/AtomicFileWriter.h"
#include "ui/LoadingFailureNotification.h"
#include "ui/SaveFailedNotification.h"

using engine::TimeSpan;

namespace {

std::string ReadFile(const std::filesystem::path& path) { return AtomicFileWriter::ReadAll(path); }

class CrashSafetyTest : public SessionFixture {
protected:
    void TearDown() override {
        AtomicFileWriter::Fault = nullptr;
        SessionFixture::TearDown();
    }
    // A farm on the first explored tile that takes one, next to the start.
    Building* BuildFarm() {
        const GridPos start = World::StartPosition();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const GridPos p(start.x + dx, start.y + dy, 0);
                if (Buildings::CanBuildOn("farm", p)) return Buildings::ConstructNew("farm", p, false);
            }
        return nullptr;
    }
    // Frames of one second each, the clock moving with them.
    void Seconds(int n) {
        engine::headless::HeadlessLoop second(1.0f);
        for (int i = 0; i < n; ++i) {
            engine::Clock::Advance(TimeSpan::FromSeconds(1));
            second.Step();
        }
    }
    std::string GameData() const { return ReadFile(folder / "GameData.savb"); }
};

} // namespace

TEST_F(CrashSafetyTest, TheSaveFilesDecideWhoThePlayerIsWhateverTheSettingsSay) {
    RunIntoGame();
    ASSERT_NE(BuildFarm(), nullptr);
    const std::uint32_t seed = Game::WorldSeed;
    EndProcess();
    const std::string settings = ReadFile(folder / "settings.txt");
    ASSERT_NE(settings.find("i\tSeed\t"), std::string::npos);
    std::string crlf;
    for (const char c : settings) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string withoutSeed;
    std::istringstream in(settings);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("i\tSeed\t", 0) != 0) withoutSeed += line + "\n";

    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"missing", std::nullopt},
        {"CRLF", crlf},
        {"byte-order mark and cut", "\xEF\xBB\xBF" + settings.substr(0, settings.size() / 2)},
        {"first-time flag set", "SkerrySettings 1\ni\tFirstTimePlayer\t1\n"},
        {"seed line lost", withoutSeed},
    };
    for (const auto& [name, content] : cases) {
        std::filesystem::remove(folder / "settings.txt");
        if (content) std::ofstream(folder / "settings.txt", std::ios::binary) << *content;
        lines.clear();
        StartProcess();
        RunIntoGame();
        EXPECT_EQ(CountLines("(SceneController.Init) Returning player!"), 1) << name;
        EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::Successful) << name;
        EXPECT_EQ(Game::WorldSeed, seed) << name;
        EXPECT_EQ(engine::Settings::GetInt("Seed"), static_cast<int>(seed)) << name;
        EXPECT_EQ(Buildings::BuildingCount("farm"), 1) << name;
        EndProcess();
    }
}

TEST_F(CrashSafetyTest, AKillInTheFirstSessionLosesNothingAndNoSavesMeansANewPlayer) {
    RunIntoGame();
    ASSERT_TRUE(SaveFileExists("UserData")) << "the new world is saved at its first frame";
    ASSERT_TRUE(SaveFileExists("GameData"));
    const std::uint32_t seed = Game::WorldSeed;
    EndProcess(false); // killed: no pause, no save
    lines.clear();
    StartProcess();
    RunIntoGame();
    EXPECT_EQ(CountLines("(SceneController.Init) Returning player!"), 1);
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::Successful);
    EXPECT_EQ(Game::WorldSeed, seed);

    // Killed before anything was saved (the flag already stored): no save at all is a new player.
    EndProcess(false);
    std::filesystem::remove(folder / "UserData.savb");
    std::filesystem::remove(folder / "GameData.savb");
    lines.clear();
    StartProcess();
    ASSERT_EQ(engine::Settings::GetInt("FirstTimePlayer", 1), 0);
    RunIntoGame();
    EXPECT_EQ(CountLines("(SceneController.Init) New player!"), 1);
    EXPECT_TRUE(SceneController::Instance()->GetLoadingStatus() == LoadingStatus::NotApplicable);
    EXPECT_FALSE(Notifications::LoadingFailureOpen());
}

TEST_F(CrashSafetyTest, PlayIsSavedEveryMinuteAndSoonAfterABigActionButNotMoreOften) {
    RunIntoGame();
    std::string saved = GameData();
    auto rewritten = [&] {
        const std::string now = GameData();
        const bool changed = now != saved;
        saved = now;
        return changed;
    };
    Seconds(59);
    EXPECT_FALSE(rewritten());
    Seconds(2);
    EXPECT_TRUE(rewritten()) << "a minute of play";
    Seconds(12);
    EXPECT_FALSE(rewritten());

    // A construction is saved at the next frame, once the last save is ten seconds old ...
    ASSERT_NE(BuildFarm(), nullptr);
    Seconds(1);
    EXPECT_TRUE(rewritten()) << "after a construction";
    // ... and a second one right after waits for those ten seconds.
    Buildings::All().front()->Upgrade();
    Seconds(8);
    EXPECT_FALSE(rewritten());
    Seconds(3);
    EXPECT_TRUE(rewritten()) << "after an upgrade";

    // What was saved is what a killed process comes back to.
    const double lumber = ResourcePool::Assets()["lumber"].amount;
    EndProcess(false);
    StartProcess();
    RunIntoGame();
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::Successful);
    EXPECT_EQ(Buildings::All().front()->Level(), 2);
    EXPECT_NEAR(ResourcePool::Assets()["lumber"].amount, lumber, 1.0);
}

TEST_F(CrashSafetyTest, TryAgainChargesNoUpgradeAgainAndAFailedLoadIsNeverAutosaved) {
    RunIntoGame();
    ResourcePool::AddAsset(Stock("lumber", 100000));
    ResourcePool::AddAsset(Stock("food", 100000));
    Building* farm = BuildFarm();
    ASSERT_NE(farm, nullptr);
    farm->SetLevel(8);
    engine::Application::Pause();
    const double lumber = ResourcePool::Assets()["lumber"].amount;
    const std::string gameData = GameData();
    EndProcess();

    // The game data is missing at the next start: the load fails, and nothing is written while it does.
    std::filesystem::remove(folder / "GameData.savb");
    const std::string userData = ReadFile(folder / "UserData.savb");
    StartProcess();
    RunIntoGame();
    ASSERT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::GameDataFailed);
    Seconds(70);
    EXPECT_EQ(ReadFile(folder / "UserData.savb"), userData);
    EXPECT_FALSE(SaveFileExists("GameData"));

    // The file comes back and the player tries again: the world loads as saved, upgrades paid once.
    AtomicFileWriter::Write(folder / "GameData.savb", gameData);
    Notifications::LoadingFailure().tryAgainButton.Raise();
    Frames(4);
    ASSERT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::Successful);
    ASSERT_EQ(Buildings::BuildingCount("farm"), 1);
    EXPECT_EQ(Buildings::All().front()->Level(), 8);
    EXPECT_NEAR(ResourcePool::Assets()["lumber"].amount, lumber, 1.0);
}

TEST_F(CrashSafetyTest, AStalledFrameLoopIsCreditedAsTimeAwayWithinTheBudget) {
    RunIntoGame();
    Frames(10);
    const TimeSpan idleBefore = Game::Session->TotalIdleTime;
    // Ten minutes with the window in focus and no frame (a laptop asleep): the frame is capped, the rest
    // comes as the gap.
    engine::Clock::Advance(TimeSpan::FromMinutes(10));
    engine::Application::RunFrame(1.0f / 3.0f, engine::InputFrame{}, 600.0 - 1.0 / 3.0);
    EXPECT_EQ(CountLines("(SceneController.CreditFrameGap)"), 1);
    EXPECT_NEAR(IdleTime::LastIdleTime().TotalSeconds(), 600.0 - 1.0 / 3.0, 1e-3);
    EXPECT_NEAR((Game::Session->TotalIdleTime - idleBefore).TotalSeconds(), 600.0 - 1.0 / 3.0, 1e-3);

    // Longer than the budget: credited up to it, as a pause and resume would.
    engine::Clock::Advance(TimeSpan::FromHours(5));
    engine::Application::RunFrame(1.0f / 3.0f, engine::InputFrame{}, 5 * 3600.0);
    EXPECT_EQ(IdleTime::LastIdleTime(), TimeSpan::FromHours(2));
    // Small stalls are frames, not absences.
    engine::Application::RunFrame(1.0f / 3.0f, engine::InputFrame{}, 0.5);
    EXPECT_EQ(CountLines("(SceneController.CreditFrameGap)"), 2);
}

TEST_F(CrashSafetyTest, AFullDiskOrAReadOnlyFolderKeepsThePreviousSaveAndTellsThePlayerOncePerStreak) {
    using Step = AtomicFileWriter::Step;
    struct Fault {
        const char* name;
        AtomicFileWriter::FaultHook hook;
    };
    const Fault faults[] = {
        {"full disk", [](Step step, std::size_t, std::size_t wanted) { return step == Step::Write ? 0 : wanted; }},
        {"read-only folder",
         [](Step step, std::size_t, std::size_t wanted) -> std::size_t {
             if (step == Step::Open) throw std::system_error(EROFS, std::generic_category(), "open");
             return wanted;
         }},
    };
    RunIntoGame();
    SaveFailedNotification& message = Notifications::SaveFailed();
    int autosaveFailures = 0, pauseFailures = 0;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const std::string user = ReadFile(folder / "UserData.savb"), game = GameData();
        AtomicFileWriter::Fault = fault.hook;
        Seconds(61);
        EXPECT_EQ(CountLines("(SceneController.Autosave) Saving failed: "), ++autosaveFailures);
        EXPECT_EQ(ReadFile(folder / "UserData.savb"), user);
        EXPECT_EQ(GameData(), game);
        ASSERT_TRUE(message.Active()) << "the player is told";
        message.OkButtonTouch();
        EXPECT_FALSE(message.Active());

        // While the disk stays full, neither the next minute's save nor a pause opens it again.
        Seconds(61);
        EXPECT_EQ(CountLines("(SceneController.Autosave) Saving failed: "), ++autosaveFailures);
        engine::Application::Pause();
        engine::Application::Resume();
        EXPECT_EQ(CountLines("(SceneController.OnGameExit) Saving failed: "), ++pauseFailures);
        EXPECT_FALSE(message.Active());
        EXPECT_EQ(GameData(), game);

        // With room again the next save is written; a later failure starts a new streak (the next fault).
        AtomicFileWriter::Fault = nullptr;
        Seconds(61);
        EXPECT_NE(GameData(), game);
        EXPECT_FALSE(message.Active());
    }
}
