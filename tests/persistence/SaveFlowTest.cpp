// The save files in the session: failure message with try again and new game, clean-up, a clock set back,
// and a save that fails at a pause.
#include "../session/SessionFixture.h"

#include <sstream>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "persistence/AtomicFileWriter.h"
#include "persistence/FileHeader.h"
#include "ui/LoadingFailureNotification.h"
#include "ui/WelcomeNotification.h"

using engine::TimeSpan;

namespace {

std::string ReadFile(const std::filesystem::path& path) { return AtomicFileWriter::ReadAll(path); }

class SaveFlowTest : public SessionFixture {
protected:
    // Fault is static, so a fault left set by a test that stopped early would also break the
    // writes of the tests after it. It goes first, before the fixture's own teardown runs.
    void TearDown() override {
        AtomicFileWriter::Fault = nullptr;
        SessionFixture::TearDown();
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared with a fixed list. Development logs are left out.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() != ".devlog") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(SaveFlowTest, DamagedSaveShowsTheFailureTryAgainFailsAlikeAndNewGameStartsOver) {
    RunIntoGame();
    Frames(10);
    const int seed = engine::Settings::GetInt("Seed");
    EndProcess();
    ASSERT_TRUE(SaveFileExists("UserData"));
    const std::filesystem::path user = folder / "UserData.savb";
    // The header stands; the pool's data says it is present and then names an impossibly long pile.
    std::string damaged = ReadFile(user);
    // Loading the header leaves the stream at the first byte after it, so tellg() gives the
    // header's length and the test needs no fixed size.
    std::istringstream header(damaged);
    FileHeader::Load(header);
    damaged.resize(static_cast<std::size_t>(header.tellg()));
    // The length 6 is passed because the literal holds a zero byte and would otherwise end there.
    // The last four bytes are 2147483647, low byte first, far more than the file holds.
    damaged += std::string("\x01\x00\xff\xff\xff\x7f", 6);
    AtomicFileWriter::Write(user, damaged);
    // A file the game does not own, to show that the new game below deletes only its own saves.
    AtomicFileWriter::Write(folder / "notes.txt", "kept");
    const std::string game = ReadFile(folder / "GameData.savb");

    engine::Clock::Advance(TimeSpan::FromMinutes(10));
    // The log is emptied here, so every count below starts with the second process.
    lines.clear();
    StartProcess();
    RunIntoGame();
    LoadingFailureNotification& message = Notifications::LoadingFailure();
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::UserDataFailed);
    ASSERT_TRUE(message.Active());
    EXPECT_EQ(message.errorMessage,
              "Your world save data is in a unrecoverable state and requires a restart. Error: UserDataCorrupted ");
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) Game enter!"), 0);

    // Asked for again while open (a resume): not opened again, the text unchanged.
    Game::Errors.push_back(LoadingError::GameDataMissing);
    // Another error and another status are passed on purpose. If the open message were filled in
    // again, its text would no longer name UserDataCorrupted.
    EXPECT_FALSE(Notifications::DisplayNotificationLoadingFailure(LoadingStatus::DataFailed));
    EXPECT_EQ(message.errorMessage,
              "Your world save data is in a unrecoverable state and requires a restart. Error: UserDataCorrupted ");
    // A pause normally saves. Here it must not, or the half-loaded state would replace the
    // player's files.
    engine::Application::Pause();
    EXPECT_EQ(ReadFile(user), damaged) << "a failed load never overwrites its files";
    engine::Application::Resume();

    // Try again: the same files load again and fail the same way.
    message.tryAgainButton.Raise();
    // One press takes the handlers off both buttons, so a second press before the reload cannot
    // start another one.
    EXPECT_FALSE(message.tryAgainButton.HasHandlers());
    EXPECT_FALSE(message.newGameButton.HasHandlers());
    Frames(2);
    // One line comes from the start of this process and one from the second try.
    EXPECT_EQ(CountLines("(SceneController.Init) Returning player!"), 2);
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::UserDataFailed);
    ASSERT_TRUE(message.Active());
    EXPECT_EQ(message.errorMessage,
              "Your world save data is in a unrecoverable state and requires a restart. Error: UserDataCorrupted ");
    EXPECT_EQ(ReadFile(user), damaged);
    EXPECT_EQ(ReadFile(folder / "GameData.savb"), game);

    // New game: both save files go (nothing else; the damaged one is kept aside), saving is on again, and a
    // new world with a new seed begins.
    bool accepted = false;
    message.OnAccept = [&] { accepted = true; };
    // No frame runs until Frames(2) below, so the press itself has to close the message, clear the
    // files and turn saving on again.
    message.newGameButton.Raise();
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(message.Active());
    EXPECT_EQ(CountLines("(Game.KeepDamagedFiles) The damaged UserData.savb is kept as UserData.savb.damaged"), 1);
    EXPECT_EQ(CountLines("Deleting file...GameData.savb"), 1);
    EXPECT_FALSE(SaveFileExists("UserData"));
    EXPECT_FALSE(SaveFileExists("GameData"));
    // Capital letters sort before small ones, which puts UserData first. The settings file stays,
    // as a new game removes only the saves.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"UserData.savb.damaged", "notes.txt", "settings.txt"}));
    EXPECT_EQ(ReadFile(folder / "UserData.savb.damaged"), damaged);
    EXPECT_TRUE(SceneController::SaveData);
    Frames(2);
    EXPECT_EQ(CountLines("(SceneController.Init) New player!"), 1);
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::NotApplicable);
    EXPECT_NE(engine::Settings::GetInt("Seed"), seed);
    // The single entry belongs to the new world, so neither failed load reached the game.
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) Game enter!"), 1);
    // The new world is saved at once.
    EXPECT_TRUE(SaveFileExists("UserData"));
    EXPECT_TRUE(SaveFileExists("GameData"));
}

TEST_F(SaveFlowTest, ClearAllDataDeletesEveryFileAndTurnsSavingOff) {
    RunIntoGame();
    // The pause writes the save files, so there is something to delete.
    engine::Application::Pause();
    engine::Application::Resume();
    ASSERT_TRUE(SaveFileExists("UserData"));
    SceneController::ClearAllData();
    EXPECT_EQ(CountLines("Clearing all data..."), 1);
    EXPECT_EQ(CountLines("Deleting file...settings.txt"), 1);
    // The fallback passed is 0, so the 1 has to be a stored value, set again after the settings
    // were cleared.
    EXPECT_EQ(engine::Settings::GetInt("FirstTimePlayer", 0), 1);
    EXPECT_FALSE(SceneController::SaveData);
    EXPECT_FALSE(Log::DoDevLog);
    // The folder is walked directly, because FileNames() would hide a development log that was
    // left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        ADD_FAILURE() << "left: " << entry.path().filename();
    // With saving on, this pause would write the files again.
    engine::Application::Pause();
    EXPECT_FALSE(SaveFileExists("UserData"));
    // The flag is static and was turned off by the clearing, so it is put back for later tests.
    Log::DoDevLog = true;
}

TEST_F(SaveFlowTest, ClockSetBackCreditsNothingAndKeepsTheBudget) {
    RunIntoGame();
    Frames(60);
    engine::Application::Pause();
    // The pile is copied and the budget read after the pause, so the clock change is the only
    // thing between these values and the checks.
    const StockPile assets = ResourcePool::Assets();
    const TimeSpan budget = IdleTime::AvailableIdleTime();
    const TimeSpan idleBefore = Game::Session->TotalIdleTime;

    engine::Clock::Advance(-TimeSpan::FromHours(3));
    engine::Application::Resume();
    EXPECT_EQ(Game::Session->IdleTimeElapsed(), -TimeSpan::FromHours(3));
    EXPECT_EQ(Game::Session->TotalIdleTime, idleBefore - TimeSpan::FromHours(3)) << "the record takes the difference";
    // The gap of minus three hours counts as zero idle time. Taken from the budget as it stands,
    // it would add three hours to it.
    EXPECT_EQ(IdleTime::LastIdleTime(), TimeSpan{});
    EXPECT_EQ(IdleTime::AvailableIdleTime(), budget);
    for (const Stock& s : assets) EXPECT_EQ(ResourcePool::Assets()[s.resource].amount, s.amount) << s.resource;
}

TEST_F(SaveFlowTest, SaveFailingAtAPauseIsLoggedAndKeepsThePreviousFiles) {
    RunIntoGame();
    engine::Application::Pause();
    const std::string user = ReadFile(folder / "UserData.savb"), game = ReadFile(folder / "GameData.savb");
    engine::Application::Resume();
    // The extra frames and the minute make the new state differ from the saved one, so an
    // overwritten file would show.
    Frames(30);
    engine::Clock::Advance(TimeSpan::FromMinutes(1));
    // The hook answers how much of a step succeeds. A write of 100 bytes gets 50, as on a full
    // disk, while other steps get all they asked for.
    AtomicFileWriter::Fault = [](AtomicFileWriter::Step step, std::size_t, std::size_t wanted) -> std::size_t {
        return step == AtomicFileWriter::Step::Write ? wanted / 2 : wanted;
    };
    engine::Application::Pause();
    // The failure is logged once for the whole pause, not once for each file.
    EXPECT_EQ(CountLines("(SceneController.OnGameExit) Saving failed: "), 1);
    EXPECT_EQ(ReadFile(folder / "UserData.savb"), user);
    EXPECT_EQ(ReadFile(folder / "GameData.savb"), game);

    // The next pause with room on the disk saves as usual.
    AtomicFileWriter::Fault = nullptr;
    engine::Application::Resume();
    engine::Application::Pause();
    EXPECT_NE(ReadFile(folder / "GameData.savb"), game);
}

TEST_F(SaveFlowTest, TheNextProcessFindsTheCameraAndTheWorldAsTheyWereLeft) {
    RunIntoGame();
    ASSERT_NE(engine::Camera::Main(), nullptr);
    // The position, size and gold amount are exact in binary, so they can be compared for equality
    // after loading.
    engine::Camera::Main()->SetPosition(Vec3{3.5f, -1.25f, -10.0f});
    engine::Camera::Main()->orthographicSize = 4.75f;
    ResourcePool::AddAsset(Stock("gold", 12.5));
    IdleTime::IncreaseLevel();
    const TimeSpan budget = IdleTime::AvailableIdleTime();

    Restart(TimeSpan::FromMinutes(1));
    RunIntoGame();
    ASSERT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::Successful);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Camera::Main()->Position(), (Vec3{3.5f, -1.25f, -10.0f}));
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, 4.75f);
    EXPECT_EQ(ResourcePool::Assets()["gold"].amount, 12.5);
    // The minute away (and the loading frames) came out of the raised budget.
    EXPECT_LT(IdleTime::AvailableIdleTime(), budget);
    // The loading frames make the exact cost awkward to state, so it is only bounded: more than
    // nothing and less than two minutes.
    EXPECT_GT(IdleTime::AvailableIdleTime(), budget - TimeSpan::FromMinutes(2));
}

TEST_F(SaveFlowTest, WelcomeBackFromSixMinutesHoldsInputUntilAccepted) {
    engine::Settings::SetInt("tutWelcome", 1);
    RunIntoGame();
    // The loading scene's frames count as time away too.
    const TimeSpan loading = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 60 * (ServiceFrames + 1));
    // The two times lie on either side of the limit: 359 seconds show no message, and exactly 360
    // do.
    for (const auto& [away, shown] :
         {std::pair{TimeSpan::FromSeconds(359), false}, std::pair{TimeSpan::FromSeconds(360), true}}) {
        // The loading time is taken off beforehand, so the absence measured once the game is
        // entered is exactly the one wanted.
        Restart(away - loading);
        // Clearing the messages makes ShownCount() count this round alone.
        ReturningPlayerMessage::ClearAll();
        RunIntoGame();
        SCOPED_TRACE(away.TotalSeconds());
        // If the time were off by even one tick, the checks at the limit would prove nothing, so
        // the test stops here.
        ASSERT_EQ(Game::Session->IdleTimeElapsed(), away);
        EXPECT_EQ(ReturningPlayerMessage::ShownCount(), shown ? 1 : 0);
        WelcomeNotification& message = Notifications::Welcome();
        EXPECT_EQ(message.Active(), shown);
        if (!shown) continue;
        EXPECT_EQ(message.timeElapsedText, "IDLE TIME: 6m");
        // Input stays limited while the message is open, and only accepting it brings back normal
        // play.
        EXPECT_EQ(PlayerInput::Current(), PlayerInput::LimitedState());
        message.acceptButton.Raise();
        EXPECT_FALSE(message.Active());
        EXPECT_EQ(PlayerInput::Current(), PlayerInput::PlayState());
    }
}
