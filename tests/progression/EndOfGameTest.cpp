/*
 * Plays the end of the game from the first launch pad to the winning dialog, and the ways from
 * there into a new game. Building the pad starts a rocket and the music and stores the win at
 * once; a timer ends the sequence and opens the dialog, whose buttons continue or start over. The
 * win is kept in the engine settings, so each test works in a folder of its own, and time is moved
 * by hand instead of waiting. The settings dialog's restart goes through a confirmation and sets
 * the same first-time flag.
 */
#include <filesystem>
#include <fstream>

#include "core/Log.h"

#include "ProgressionFixture.h"
#include "audio/AudioMusic.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "input/PlayerInput.h"
#include "ui/Notifications.h"
#include "ui/SettingsNotification.h"
#include "ui/WinningNotification.h"

class EndOfGameTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // ctest runs the tests in parallel processes: each gets a folder of its own.
        folder = std::filesystem::path(SKERRY_BINARY_DIR) / "progression-settings" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A folder left by an earlier run is removed first, so that no old save or setting can
        // decide a result. The data path is then set before the settings are reloaded, so that the
        // reload works with the new folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Platform::SetPersistentDataPath(folder);
        engine::Settings::Reload();
        engine::Settings::DeleteAll();
        PutTiles(0, 0, 3, 0, "grass");
        // The handler captures this fixture while the event is static and outlives it, so TearDown
        // has to remove it.
        AudioMusic::Played.Add(this, [this](const std::string& track) { music.push_back(track); });
    }
    void TearDown() override {
        AudioMusic::Played.Remove(this);
        engine::Settings::DeleteAll();
        Log::DoDevLog = false;
        ProgressionTest::TearDown();
    }
    // One frame a second longer than the whole sequence, followed by one tick of the game timer,
    // ends the sequence in a single step.
    static void RunSequence() {
        engine::Time::BeginFrame(WinGameHandler::sequenceDuration + 1.0f);
        Corvex::Timer::GameTicker().Tick();
    }

    std::filesystem::path folder;
    std::vector<std::string> music;
};

TEST_F(EndOfGameTest, TheFirstLaunchWinsAndLaterLaunchesOnlyReplayTheRocket) {
    WinGameHandler::Start();
    EXPECT_FALSE(WinGameHandler::GameWon());
    Building* first = Buildings::ConstructNew("launch pad", GridPos(1, 0), false);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(WinGameHandler::Rockets().size(), 1u);
    EXPECT_TRUE(WinGameHandler::Rockets()[0]->Smoking());
    EXPECT_EQ(WinGameHandler::LaunchPadPosition(), GridPos(1, 0));
    EXPECT_EQ(music, std::vector<std::string>{"victory"});
    EXPECT_EQ(engine::Settings::GetInt("GameOver"), 1); // stored at the launch, before the sequence ends
    WinningNotification& winning = Notifications::Winning();
    EXPECT_FALSE(winning.Active());
    // Stands in for the end of the rocket's flight. The handler gives up its rocket here, so the
    // pointer must not be used afterwards; the win itself still waits for the timer.
    WinGameHandler::OnRocketFinished(WinGameHandler::Rockets()[0].get());
    EXPECT_TRUE(WinGameHandler::Rockets().empty());

    RunSequence();
    EXPECT_TRUE(WinGameHandler::GameWon());
    EXPECT_EQ(engine::Settings::GetInt("GameOver"), 1);
    ASSERT_TRUE(winning.Active());
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::LimitedState());
    winning.ContinueButtonTouch();
    EXPECT_FALSE(winning.Active());
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::PlayState());
    EXPECT_EQ(engine::Settings::GetInt("GameOver"), 1);

    Buildings::Deconstruct(first); // a removal launches nothing
    EXPECT_TRUE(WinGameHandler::Rockets().empty());
    // A later launch gets its rocket, but the music list stays at one entry and no dialog opens
    // after the sequence.
    Buildings::ConstructNew("launch pad", GridPos(3, 0), false);
    EXPECT_EQ(WinGameHandler::Rockets().size(), 1u);
    EXPECT_EQ(music.size(), 1u);
    RunSequence();
    EXPECT_FALSE(winning.Active());

    // The next session starts knowing the game was won.
    WinGameHandler::ClearAll();
    // ClearAll drops what is held in memory, so the win can come back from the stored setting
    // alone.
    WinGameHandler::Start();
    EXPECT_TRUE(WinGameHandler::GameWon());
}

TEST_F(EndOfGameTest, ANewGameFromTheWinOrTheSettingsSetsTheFlags) {
    // Each temporary stream closes at the end of its statement, so both files are on disk before
    // the new game starts. The second file shows that the save is deleted and not the whole
    // folder.
    std::ofstream(folder / "UserData.savb") << "old world";
    std::ofstream(folder / "notes.txt") << "kept";
    WinGameHandler::Start();
    Buildings::ConstructNew("launch pad", GridPos(1, 0), false);
    RunSequence();
    Notifications::Winning().NewGameButtonTouch();
    EXPECT_FALSE(std::filesystem::exists(folder / "UserData.savb"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
    EXPECT_FALSE(Notifications::Winning().Active());
    EXPECT_EQ(engine::Settings::GetInt("FirstTimePlayer"), 1);
    EXPECT_EQ(engine::Settings::GetInt("GameOver"), 0);

    // Put back to 0, so that the 1 expected further down can come from the restart alone.
    engine::Settings::SetInt("FirstTimePlayer", 0);
    SettingsNotification::OpenFromButton();
    SettingsNotification& settings = Notifications::Settings();
    ASSERT_TRUE(settings.Active());
    EXPECT_EQ(Notifications::DisplayNotificationSettings(), nullptr); // already showing
    settings.OnRestartButtonTouch();
    EXPECT_TRUE(settings.inputBlockerActive);
    settings.restartNotification.Close(); // cancelled: the blocker goes with it
    EXPECT_FALSE(settings.inputBlockerActive);
    EXPECT_EQ(engine::Settings::GetInt("FirstTimePlayer"), 0);
    settings.OnRestartButtonTouch();
    // Copied out of the notification, so the function stays alive while it runs even if accepting
    // clears the member.
    auto accept = settings.restartNotification.OnAccept;
    ASSERT_TRUE(accept);
    accept();
    EXPECT_EQ(engine::Settings::GetInt("FirstTimePlayer"), 1);
    // Accepting does not give the player control yet; closing the settings dialog does.
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::LimitedState());
    settings.OnExitButtonTouch();
    EXPECT_FALSE(settings.Active());
    EXPECT_EQ(PlayerInput::Current(), PlayerInput::PlayState());
}
