// The player's volume settings on the headless mixer: levels from the stored preferences at start, the one
// mute state (and the older one carried over), full levels that stay the designer's across reloads, and the
// wind following the zoom.
#include "audio/AmbienceController.h"
#include "audio/AudioData.h"
#include "audio/AudioMute.h"
#include "audio/AudioPlayerSettings.h"
#include "audio/AudioUI.h"
#include "engine/SceneObject.h"
#include "input/PlayerControls.h"
#include "tests/audio/AudioFixture.h"

namespace {
class PlayerSettingsTest : public AudioFixture {
protected:
    static AudioPlayerSettings& Settings() { return *AudioPlayerSettings::Instance(); }
};

// Energy of the first difference of the left channel: a measure of the high band.
double HighBand(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) sum += std::pow(stereo[i] - stereo[i - 2], 2.0);
    return sum;
}
double Energy(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (float s : stereo) sum += static_cast<double>(s) * s;
    return sum;
}
} // namespace

TEST_F(PlayerSettingsTest, StoredPreferencesBecomeLevelsBeforeTheFirstSound) {
    const float fullMusic = AudioData::Design().maxMusicVolume;
    struct Case {
        float master, effects, music;
        float masterDb, effectsDb, musicDb;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 0.0f, AudioData::Design().maxEffectsVolume, fullMusic},
        {0.0f, 0.0f, 0.0f, -80.0f, -80.0f, -80.0f},
        // 0.5 sits on a key of the designer curve (0.849): 0.849·80 − 80 for the master.
        {0.5f, 1.0f, 0.5f, 0.849f * 80.0f - 80.0f, 0.0f, (fullMusic + 80.0f) * 0.849f - 80.0f},
        {7.0f, -3.0f, 1.0f, 0.0f, -80.0f, fullMusic}, // out of range: clamped
    };
    for (const Case& c : cases) {
        engine::Settings::SetFloat("MasterVolume", c.master);
        engine::Settings::SetFloat("EffectsVolume", c.effects);
        engine::Settings::SetFloat("MusicVolume", c.music);
        engine::AudioMixer::Reset();
        Load();
        // No frame has run: the levels hold from the component's creation.
        EXPECT_NEAR(Parameter("MasterVolume"), c.masterDb, 1e-3f) << c.master;
        EXPECT_NEAR(Parameter("EffectsVolume"), c.effectsDb, 1e-3f) << c.effects;
        EXPECT_NEAR(Parameter("MusicVolume"), c.musicDb, 1e-3f) << c.music;
        engine::SceneLoader::Unload();
    }
}

TEST_F(PlayerSettingsTest, FullLevelsStayTheDesignersAcrossNewGames) {
    engine::Settings::SetFloat("EffectsVolume", 0.5f);
    engine::Settings::SetFloat("MusicVolume", 0.0f);
    Load();
    const float effects = Parameter("EffectsVolume");
    for (int game = 0; game < 3; ++game) {
        engine::SceneLoader::Unload();
        Load();
        EXPECT_EQ(Parameter("EffectsVolume"), effects);
        EXPECT_EQ(Settings().maxMusicVolume, AudioData::Design().maxMusicVolume);
    }
    // A preference of 0 does not stick: raising it gives the full level back.
    Settings().SetMusicVolumePreference(1.0f);
    EXPECT_EQ(Parameter("MusicVolume"), AudioData::Design().maxMusicVolume);
}

TEST_F(PlayerSettingsTest, MutingKeepsThePreferencesAndRendersSilence) {
    engine::Settings::SetFloat("MasterVolume", 0.5f);
    Load();
    AudioPlayerSettings::SetIsMuted(true);
    EXPECT_EQ(Parameter("MasterVolume"), -80.0f);
    EXPECT_EQ(engine::Settings::GetFloat("MasterVolume"), 0.5f);
    EXPECT_EQ(engine::Settings::GetInt("Muted"), 1);
    Controller().PlaySoundEffect(SoundEffect::Named("objectiveComplete"));
    Controller().PlayMusic(Music::Named("music_victory"), MusicPlayMode::Instant);
    engine::headless::HeadlessAudio::RenderSeconds(0.01); // the level glides down within one block
    EXPECT_EQ(Peak(engine::headless::HeadlessAudio::RenderSeconds(1.0)), 0.0f);

    AudioPlayerSettings::SetIsMuted(false);
    EXPECT_NEAR(Parameter("MasterVolume"), 0.849f * 80.0f - 80.0f, 1e-3f);
    EXPECT_GT(Peak(engine::headless::HeadlessAudio::RenderSeconds(0.5)), 0.0f);
}

TEST_F(PlayerSettingsTest, AStoredMuteSilencesTheVeryFirstSound) {
    engine::Settings::SetInt("Muted", 1);
    Load();
    AudioUI::PlayNotification();
    EXPECT_EQ(Peak(engine::headless::HeadlessAudio::RenderSeconds(0.5)), 0.0f);
}

TEST_F(PlayerSettingsTest, TheMuteButtonShowsAndTogglesTheOneMuteState) {
    // An older build's choice ("PlayAudio" 0: muted) is carried over once.
    engine::Settings::SetInt("PlayAudio", 0);
    engine::SceneLoader::Register(0, "Audio", [](engine::Scene& scene) {
        scene.CreateObject("Tickers").AddComponent<SessionTickers>();
        AudioScene::Build(scene);
        scene.CreateObject("MuteButton").AddComponent<AudioMute>();
    });
    Load();
    Frames(1);
    auto* button = engine::SceneLoader::Current()->Find("MuteButton")->GetComponent<AudioMute>();
    EXPECT_TRUE(AudioPlayerSettings::IsMuted());
    EXPECT_TRUE(button->muted);
    EXPECT_EQ(engine::Settings::GetInt("Muted"), 1);
    EXPECT_FALSE(engine::Settings::HasKey("PlayAudio"));
    button->OnClick();
    EXPECT_FALSE(AudioPlayerSettings::IsMuted());
    EXPECT_EQ(engine::Settings::GetInt("Muted"), 0);
    EXPECT_EQ(Parameter("MasterVolume"), 0.0f);
    // The settings' own toggle and the button agree after a reload: there is one state.
    engine::SceneLoader::Unload();
    Load();
    Frames(1);
    EXPECT_FALSE(AudioPlayerSettings::IsMuted());
    EXPECT_EQ(Parameter("MasterVolume"), 0.0f);
}

TEST_F(PlayerSettingsTest, TheWindGetsQuieterAndDullerAsTheZoomRises) {
    Load();
    Frames(1);
    auto* ambience = engine::SceneLoader::Current()->FindWithTag("AudioController")->GetComponent<AmbienceController>();
    std::vector<double> high, level;
    for (float zoom : {PlayerControls::ZoomLimitMin(), 9.0f, PlayerControls::ZoomLimitMax()}) {
        PlayerControls::ZoomEvent.Raise(zoom);
        engine::headless::HeadlessAudio::RenderSeconds(0.2); // the low-pass glides to its new cut-off
        const auto wind = engine::headless::HeadlessAudio::RenderSeconds(2.0);
        high.push_back(HighBand(wind) / Energy(wind));
        level.push_back(Energy(wind));
    }
    EXPECT_EQ(Parameter("WindVolume"), ambience->volumeMin);
    EXPECT_EQ(Parameter("WindLowpass"), ambience->lowPassMin);
    EXPECT_GT(high[0], high[1]);
    EXPECT_GT(high[1], high[2] * 1.5);
    EXPECT_GT(level[0], level[2]);
}
