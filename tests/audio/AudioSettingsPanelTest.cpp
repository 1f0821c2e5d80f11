// The settings panel's sound controls: the steps it shows for stored preferences (halves to even, in single
// precision) and the preferences its sliders and toggle set.
#include "audio/AudioPlayerSettings.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "tests/audio/AudioFixture.h"
#include "ui/panel_AudioSettings.h"

TEST(AudioSettingsPanelStepTest, HalvesGoToTheEvenNeighbourInSinglePrecision) {
    struct Case {
        float preference;
        std::int32_t step;
    } cases[] = {{0.0f, 0}, {0.25f, 2}, {0.35f, 4}, {0.45f, 4}, {0.15f, 2}, {0.33f, 3}, {0.96f, 10}, {1.0f, 10}};
    for (const Case& c : cases) EXPECT_EQ(panel_AudioSettings::StepFor(c.preference, 10), c.step) << c.preference;
    // The same product in double precision would show 3: the step rule depends on the float product.
    EXPECT_EQ(std::nearbyint(10.0 * static_cast<double>(0.35f)), 3.0);
}

namespace {
class AudioSettingsPanelTest : public AudioFixture {};
} // namespace

TEST_F(AudioSettingsPanelTest, RefreshShowsTheSettingsAndTheControlsSetThem) {
    engine::Settings::SetFloat("MasterVolume", 0.35f);
    engine::Settings::SetFloat("EffectsVolume", 0.25f);
    engine::Settings::SetInt("Muted", 1);
    Load();
    panel_AudioSettings panel;
    panel.Connect();
    bool toggled = false;
    auto connected = panel.muteToggle.onValueChanged;
    panel.muteToggle.onValueChanged = [&](bool v) {
        toggled = true;
        connected(v);
    };
    panel.Refresh();
    EXPECT_EQ(panel.masterSlider.setValue, 4);
    EXPECT_EQ(panel.effectsSlider.setValue, 2);
    EXPECT_EQ(panel.musicSlider.setValue, 10);
    EXPECT_EQ(panel.masterSlider.maximum, 10);
    EXPECT_TRUE(panel.muteToggle.isOn);
    EXPECT_FALSE(toggled); // showing the state raises no change
    // Refreshing set no preference either.
    EXPECT_EQ(engine::Settings::GetFloat("MasterVolume"), 0.35f);

    panel.musicSlider.SetSliderValue(0.62f); // snaps to step 6
    EXPECT_EQ(AudioPlayerSettings::MusicVolumePreference(), 0.6f);
    EXPECT_EQ(engine::Settings::GetFloat("MusicVolume"), 0.6f);
    panel.muteToggle.Set(false);
    EXPECT_FALSE(AudioPlayerSettings::IsMuted());
    EXPECT_GT(Parameter("MasterVolume"), -80.0f);
}

TEST_F(AudioSettingsPanelTest, TheWidgetsShowTheSettingsAndPressesChangeThem) {
    engine::Screen::SetSize(540, 960);
    engine::Settings::SetFloat("MusicVolume", 0.35f);
    Load();
    panel_AudioSettings& panel = panel_AudioSettings::Build(*engine::SceneLoader::Current(), nullptr);
    Frames(1); // the panel's first frame connects it
    panel.Refresh();
    EXPECT_EQ(panel.musicSliderWidget->Value(), 4.0f);
    EXPECT_EQ(panel.masterSliderWidget->Value(), 10.0f);
    EXPECT_FALSE(panel.muteToggleWidget->IsOn());

    ASSERT_TRUE(engine::Ui::Press("AudioSettings/MuteToggle").ok);
    EXPECT_TRUE(AudioPlayerSettings::IsMuted());
    EXPECT_EQ(Parameter("MasterVolume"), -80.0f);
    panel.effectsSliderWidget->SetValue(3.0f); // as a drag to the third step reports it
    EXPECT_EQ(engine::Settings::GetFloat("EffectsVolume"), 0.3f);
    // The settings show again as they are now, the toggle without raising a change.
    panel.Refresh();
    EXPECT_TRUE(panel.muteToggleWidget->IsOn());
    EXPECT_EQ(panel.effectsSliderWidget->Value(), 3.0f);
    EXPECT_TRUE(AudioPlayerSettings::IsMuted());
}
