/*
 * Plays whole runs of the game in a headless loop: first start, play, pause, resume, reload, and a
 * restart on the same folder. SetUp has already started a process, so a test begins in the loading
 * scene and must call RunIntoGame before it touches the session. Results are read from the
 * captured log lines, the static game state and the save files. Log lines pile up until Restart or
 * an explicit clear, so a count covers everything since then. The clock moves only through Frames
 * and Advance, which makes times away exact to the frame.
 */
#include "SessionFixture.h"
#include "persistence/AtomicFileWriter.h"

#include "audio/AudioUI.h"
#include "core/MainGameLoop.h"
#include "persistence/ReturningPlayerMessage.h"
#include "ui/Notifications.h"
#include "ui/TutorialHandler.h"
#include "ui/menu_ContextControllerNEW.h"

using engine::TimeSpan;

TEST_F(SessionFixture, FirstStartMakesANewWorldAndEntersPlay) {
    RunIntoGame();
    ASSERT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
    EXPECT_EQ(CountLines("(LoadingController.Start) Online services connected."), 1);
    EXPECT_EQ(CountLines("(SceneController.Init) New player!"), 1);
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) Game enter!"), 1);
    // IndexOf gives -1 for a missing line, so a missing seed line fails here too: no position is
    // below -1.
    EXPECT_LT(IndexOf("New player"), IndexOf("World seed"));
    EXPECT_LT(IndexOf("World seed"), IndexOf("Game enter!"));
    // The fixed clock starts at 15:07:05 and the loading frames add less than a tenth of a second,
    // so the minute cannot roll over.
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) First play session: Sunday, Dec 20, 3:07 pm"), 1);

    // 0 is stored at once, and a seed below 2^31 - 1.
    EXPECT_EQ(engine::Settings::GetInt("FirstTimePlayer", 1), 0);
    EXPECT_TRUE(engine::Settings::HasKey("Seed"));
    EXPECT_GE(engine::Settings::GetInt("Seed"), 0);
    EXPECT_FALSE(engine::Settings::Dirty()); // the loop saved the store at the frame's end

    EXPECT_TRUE(Game::GameStarted);
    EXPECT_TRUE(SceneController::SceneStarted());
    EXPECT_TRUE(SceneController::SceneInitialized());
    ASSERT_NE(SceneController::Instance(), nullptr);
    EXPECT_TRUE(SceneController::Instance()->RunStart());
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::NotApplicable);
    EXPECT_EQ(SceneController::CurrentState(), "MainGameLoop");
    EXPECT_TRUE(MainGameLoop::Instance()->Active());
    EXPECT_EQ(SceneController::CurrentMenuState(), "");
    EXPECT_TRUE(Log::DoDevLog);

    EXPECT_EQ(ResourcePool::Assets()["workers"].amount, 250);
    EXPECT_EQ(ResourcePool::Assets()["food"].amount, 8000);
    EXPECT_EQ(ResourcePool::Assets()["lumber"].amount, 7000);
    ASSERT_NE(Game::Session, nullptr);

    // A developer log file of this run, in the persistent folder.
    bool devlog = false;
    // SetUp emptied the folder, so a .devlog file found here was written by this run.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        devlog = devlog || entry.path().extension() == ".devlog";
    EXPECT_TRUE(devlog);
}

TEST_F(SessionFixture, TheSeedOfTheCommandLineIsTheNewWorldsSeed) {
    // Set after SetUp, which resets the options, and before the game scene runs Init, which picks
    // the seed. The value is above the signed 32-bit maximum of 2147483647: it is stored as
    // -294967296, and the cast below turns it back into 4000000000.
    LaunchOptions::Current().seed = 4000000000u;
    RunIntoGame();
    EXPECT_EQ(static_cast<std::uint32_t>(engine::Settings::GetInt("Seed")), 4000000000u);
    EXPECT_EQ(CountLines("(SceneController.Init) World seed: 4000000000"), 1);
}

// Two processes on one folder: what the second one knows of the first has to come from the
// settings and the save files.
TEST_F(SessionFixture, ReturningPlayerLoadsTheSavedWorldAndCreditsTheAbsence) {
    RunIntoGame();
    Frames(60);
    const int seed = engine::Settings::GetInt("Seed");
    // Copied by value, because the restart replaces the session object.
    const engine::DateTime firstPlay = Game::Session->FirstPlay;

    Restart(TimeSpan::FromMinutes(10));
    RunIntoGame();
    ASSERT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
    EXPECT_EQ(CountLines("(SceneController.Init) Returning player!"), 1);
    // Restart cleared the captured lines, so the first process's "New player!" is not counted
    // here.
    EXPECT_EQ(CountLines("(SceneController.Init) New player!"), 0);
    EXPECT_EQ(engine::Settings::GetInt("Seed"), seed);
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::Successful);
    ASSERT_NE(Game::Session, nullptr);
    EXPECT_EQ(Game::Session->FirstPlay, firstPlay);
    // Ten minutes away plus the frames of the loading scene.
    const double idle = Game::Session->IdleTimeElapsed().TotalSeconds();
    EXPECT_GE(idle, 600.0);
    EXPECT_LT(idle, 601.0);
    EXPECT_EQ(IdleTime::LastIdleTime(), Game::Session->IdleTimeElapsed());
    // The trailing point is part of the match: the loading frames add a fraction to the 600
    // seconds, so the number is logged with decimals.
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) Idle time elapsed:600."), 1);
    // The tutorial is not complete: no welcome message, the tutorial's scene start instead.
    EXPECT_EQ(ReturningPlayerMessage::ShownCount(), 0);
    EXPECT_EQ(TutorialHandler::StartSceneCalls(), 1);
}

TEST_F(SessionFixture, WelcomeBackNeedsSixMinutesACompleteTutorialAndASuccessfulLoad) {
    // Set before the first run and kept in the settings, so it still counts after the restarts
    // below.
    engine::Settings::SetInt("tutWelcome", 1);
    RunIntoGame();
    struct Case {
        double minutes;
        int welcomes;
    };
    for (const Case c : {Case{5.9, 0}, Case{6.0, 1}, Case{30.0, 1}}) {
        // Frames steps first and moves the clock afterwards, so four advances have passed when the
        // fifth frame enters the game. Taking those four off makes the absence exactly c.minutes
        // at entry, and the 6.0 case tests the limit itself, which is inclusive. The division
        // comes first, as in Frames, so that both round alike.
        Restart(TimeSpan::FromMinutes(c.minutes) -
                TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 60 * (ServiceFrames + 1)));
        // Both counters start from zero for this case, and must be cleared before RunIntoGame,
        // where the entry raises one of them.
        ReturningPlayerMessage::ClearAll();
        TutorialHandler::ClearAll();
        RunIntoGame();
        EXPECT_EQ(ReturningPlayerMessage::ShownCount(), c.welcomes) << c.minutes;
        // The two reactions exclude each other: an entry shows the welcome or starts the
        // tutorial's scene, so the counts add up to 1.
        EXPECT_EQ(TutorialHandler::StartSceneCalls(), 1 - c.welcomes) << c.minutes;
    }
}

TEST_F(SessionFixture, ReturningWithoutUserDataShowsTheFailureAndNeverSaves) {
    // The user-data file is gone while the game data stays: the store says returning.
    RunIntoGame();
    // Restart is not used here, because the file has to vanish between the end of one process and
    // the start of the next.
    EndProcess();
    std::filesystem::remove(folder / "UserData.savb");
    // Kept as content, not just as existence, so that an overwrite by the failed session would
    // show.
    const std::string gameData = AtomicFileWriter::ReadAll(folder / "GameData.savb");
    lines.clear();
    StartProcess();
    Notifications::ClearAll();

    RunIntoGame();
    EXPECT_EQ(SceneController::Instance()->GetLoadingStatus(), LoadingStatus::UserDataFailed);
    EXPECT_EQ(CountLines("(Game.LoadUserData) No user data found!"), 1);
    EXPECT_EQ(CountLines("Game enter!"), 0);
    EXPECT_TRUE(Notifications::LoadingFailureOpen());

    // Leaving and coming back: nothing is written, the message is asked for again (and refuses to open twice).
    engine::Application::Pause();
    // The exit is still logged after a failed load; it is the writing that is held back.
    EXPECT_EQ(CountLines("(SceneController.OnGameExit) Game exit!"), 1);
    EXPECT_FALSE(SaveFileExists("UserData"));
    EXPECT_EQ(AtomicFileWriter::ReadAll(folder / "GameData.savb"), gameData);
    // Requests are counted even when the message is already open, so the resume shows as one more.
    const int requests = Notifications::LoadingFailureRequests();
    engine::Application::Resume();
    EXPECT_EQ(Notifications::LoadingFailureRequests(), requests + 1);
    EXPECT_EQ(CountLines("Game enter!"), 0);
}

TEST_F(SessionFixture, PauseSavesAndResumeCreditsTheTimeAway) {
    RunIntoGame();
    Frames(120); // two seconds of play
    // Checked before the pause, so this file cannot come from the exit save.
    EXPECT_TRUE(SaveFileExists("GameData")) << "the new world is saved at its first frame";

    engine::Application::Pause();
    EXPECT_EQ(CountLines("(SceneController.OnGameExit) Game exit!"), 1);
    EXPECT_TRUE(SaveFileExists("UserData"));
    EXPECT_TRUE(SaveFileExists("GameData"));
    // The clock stands still during Pause, so the time read afterwards is the very moment the exit
    // stored.
    const engine::DateTime paused = engine::Clock::UtcNow();
    EXPECT_EQ(Game::Session->LastPause, paused);
    const TimeSpan played = Game::Session->TotalGameTime;
    EXPECT_NEAR(played.TotalSeconds(), 2.0, 0.1);

    // No frames run while away, so the idle time is exactly 90 seconds, with no fraction.
    engine::Clock::Advance(TimeSpan::FromSeconds(90));
    engine::Application::Resume();
    // One entry from the start and one from the resume.
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) Game enter!"), 2);
    EXPECT_EQ(Game::Session->IdleTimeElapsed(), TimeSpan::FromSeconds(90));
    EXPECT_EQ(CountLines("(SceneController.OnGameEnter) Idle time elapsed:90"), 1);
    EXPECT_EQ(IdleTime::LastIdleTime(), TimeSpan::FromSeconds(90));
    // The exit comes before the saved files, the entry after them.
    EXPECT_LT(IndexOf("Game exit!"), IndexOf("Idle time elapsed:90"));
}

TEST_F(SessionFixture, LeavingPlayWritesNothingWhileSavingIsOff) {
    RunIntoGame();
    // Clears away what the first frame may have saved, so a file found after the pause could only
    // come from the exit. Removing a file that does not exist is no error.
    std::filesystem::remove(folder / "UserData.savb");
    std::filesystem::remove(folder / "GameData.savb");
    SceneController::SaveData = false;
    engine::Application::Pause();
    EXPECT_EQ(CountLines("(SceneController.OnGameExit) Game exit!"), 1);
    EXPECT_FALSE(SaveFileExists("UserData"));
    EXPECT_FALSE(SaveFileExists("GameData"));
}

TEST_F(SessionFixture, PauseAndResumeBeforeTheSessionStartsAreIgnored) {
    // In the loading scene nothing listens.
    Frames(1);
    engine::Application::Pause();
    engine::Application::Resume();
    EXPECT_EQ(CountLines("Game exit!"), 0);
    EXPECT_EQ(CountLines("Game enter!"), 0);

    // After a reload the old game scene still runs to the end of its frame, with the session cleared.
    RunIntoGame();
    // With false the reload skips the exit, so no "Game exit!" line appears; with true, as in the
    // next test, it exits and saves first.
    SceneController::Reload(false);
    engine::Application::Pause();
    engine::Application::Resume();
    EXPECT_EQ(CountLines("Game exit!"), 0);
    // The single entry is the one RunIntoGame made; the resume after the reload adds none.
    EXPECT_EQ(CountLines("Game enter!"), 1);
}

TEST_F(SessionFixture, ReloadClearsTheSessionAndStartsOverFromTheLoadingScene) {
    RunIntoGame();
    ASSERT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
    int ticks = 0;
    // Never removed by hand: Reload has to drop this handler. No frame runs between here and the
    // reload, so ticks must still be 0 at the end.
    SceneController::Tick1().TickEvent.Add(&ticks, [&](Corvex::Ticker*, const Corvex::TickEventArgs&) { ++ticks; });
    // The settings ask for a new player, but the save files written by the exit below are the authority.
    engine::Settings::SetInt("FirstTimePlayer", 1);

    SceneController::Reload(true);
    // The log line comes first (with its "$"), then the exit that saves.
    const int reloading = IndexOf("$(SceneController.Reload) Reloading scene!");
    ASSERT_GE(reloading, 0);
    EXPECT_LT(reloading, IndexOf("(SceneController.OnGameExit) Game exit!"));
    EXPECT_TRUE(SaveFileExists("GameData"));
    EXPECT_EQ(Game::Session, nullptr);
    EXPECT_FALSE(SceneController::SceneStarted());
    EXPECT_FALSE(SceneController::SceneInitialized());
    // The old scene's objects are still there at this point, which is why the loop can be asked
    // whether it stopped.
    EXPECT_FALSE(MainGameLoop::Instance()->Active());
    EXPECT_EQ(SceneController::CurrentState(), "");
    EXPECT_FALSE(SceneController::Tick1().TickEvent.HasHandlers());
    EXPECT_FALSE(SceneController::UITick1().TickEvent.HasHandlers());
    EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex); // replaced at the next frame

    Frames(1);
    EXPECT_EQ(CurrentSceneIndex(), Scenes::LoadingSceneIndex);
    Frames(1); // the services are up: straight on to the game scene
    EXPECT_EQ(CurrentSceneIndex(), Scenes::GameSceneIndex);
    EXPECT_EQ(CountLines("Online services connected."), 1);
    // The lines were not cleared, so these counts span both sessions: one new, one returning, two
    // entries.
    EXPECT_EQ(CountLines("(SceneController.Init) New player!"), 1);
    EXPECT_EQ(CountLines("(SceneController.Init) Returning player!"), 1);
    EXPECT_EQ(CountLines("Game enter!"), 2);
    EXPECT_EQ(ticks, 0);
    ASSERT_NE(Game::Session, nullptr);
}

TEST_F(SessionFixture, MenuTransitionsPlayTheirSoundsOnlyWhenAMenuOpensOrCloses) {
    RunIntoGame();
    std::vector<std::string> sounds;
    // The address of the list is the handler's key. Played is static and outlives this test, so
    // the handler is removed at the end, before the list goes.
    AudioUI::Played.Add(&sounds, [&](const std::string& s) { sounds.push_back(s); });

    // No menu is open yet, so going to no menu changes nothing and makes no sound.
    SceneController::TransitionToMenuState(nullptr);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(SceneController::CurrentMenuState(), "");

    // Without a selected tile the context menu closes itself at once; a tap on a tile opens it.
    Map::Select(GridPos(0, 0));
    EXPECT_EQ(SceneController::CurrentMenuState(), "ContextMenu");
    EXPECT_TRUE(menu_ContextControllerNEW::Instance()->Active());
    // The empty key means no menu, the same as nullptr above.
    SceneController::TransitionToMenuStateKey("");
    EXPECT_EQ(SceneController::CurrentMenuState(), "");
    EXPECT_FALSE(menu_ContextControllerNEW::Instance()->Active());
    EXPECT_EQ(sounds, (std::vector<std::string>{"panelUp", "panelDown"}));

    sounds.clear();
    try {
        SceneController::TransitionToMenuStateKey("Shop");
        // Reached only when the transition did not throw.
        ADD_FAILURE() << "an unregistered key must fail";
    } catch (const Corvex::StateMachine::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "StateMachine.TransitionTo(string StateKey) States[Shop] not found.");
    }
    // The key is looked up before any sound is played, so a failed transition stays silent.
    EXPECT_TRUE(sounds.empty());
    AudioUI::Played.Remove(&sounds);
}

TEST_F(SessionFixture, MainLoopAdvancesTheModelAndRaisesItsEventOnlyForListeners) {
    RunIntoGame();
    FreeChest::SetTimeLeft(10.0f);
    std::vector<engine::DateTime> times;
    MainGameLoop::MainGameLoopEvent.Add(&times, [&](const GameLoopEventArgs& e) { times.push_back(e.EventTime()); });
    // The first frame runs before the clock moves, so its event carries exactly this time.
    const engine::DateTime now = engine::Clock::UtcNow();
    Frames(60);
    // Must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(times.size(), 60u);
    EXPECT_EQ(times.front(), now);
    // 60 frames of 1/60 s take one second off the 10; the tolerance covers the summed float
    // rounding.
    EXPECT_NEAR(FreeChest::TimeLeft(), 9.0f, 1e-4f);
    MainGameLoop::MainGameLoopEvent.Remove(&times);
}

// Needs no running game. The cases cover the turns of the twelve-hour clock, where hour 0 becomes
// 12 am and hour 12 stays 12 pm, and the month names: June and July in full, Sept with four
// letters, Dec and Jan with three. Day and hour have no leading zero.
TEST(FirstPlayText, WeekdayMonthDayAndTwelveHourTime) {
    struct Case {
        engine::DateTime time;
        const char* text;
    };
    using engine::DateTime;
    const Case cases[] = {
        {DateTime::FromCivil(2026, 12, 20, 15, 7, 5), "Sunday, Dec 20, 3:07 pm"},
        {DateTime::FromCivil(2026, 6, 1, 0, 30), "Monday, June 1, 12:30 am"},
        {DateTime::FromCivil(2026, 7, 15, 12, 0), "Wednesday, July 15, 12:00 pm"},
        {DateTime::FromCivil(2026, 9, 4, 11, 59), "Friday, Sept 4, 11:59 am"},
        {DateTime::FromCivil(2027, 1, 2, 23, 10), "Saturday, Jan 2, 11:10 pm"},
    };
    for (const auto& c : cases) EXPECT_EQ(SceneController::FormatFirstPlay(c.time), c.text);
}
