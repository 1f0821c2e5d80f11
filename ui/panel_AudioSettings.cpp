#include "ui/panel_AudioSettings.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioPlayerSettings.h"

void panel_AudioSettings::Connect() {
    masterSlider.onValueChanged = [](float v) {
        AudioPlayerSettings::SetMasterVolumePreferenceStatic(std::clamp(v, 0.0f, 1.0f));
    };
    effectsSlider.onValueChanged = [](float v) {
        AudioPlayerSettings::SetEffectsVolumePreferenceStatic(std::clamp(v, 0.0f, 1.0f));
    };
    musicSlider.onValueChanged = [](float v) {
        AudioPlayerSettings::SetMusicVolumePreferenceStatic(std::clamp(v, 0.0f, 1.0f));
    };
    muteToggle.onValueChanged = [](bool muted) { AudioPlayerSettings::SetIsMuted(muted); };
}

std::int32_t panel_AudioSettings::StepFor(float preference, std::int32_t steps) {
    // A float product, kept a float: in double 10 × 0.35f is 3.4999999 and would show 3.
    const float scaled = static_cast<float>(steps) * preference;
    return static_cast<std::int32_t>(std::nearbyint(scaled));
}

void panel_AudioSettings::Refresh() {
    for (CallbackIntSlider* slider : {&masterSlider, &effectsSlider, &musicSlider}) slider->SetMax(sliderSteps, true);
    muteToggle.SetIsOnWithoutNotify(AudioPlayerSettings::IsMuted());
    masterSlider.SetValue(StepFor(AudioPlayerSettings::MasterVolumePreference(), sliderSteps));
    effectsSlider.SetValue(StepFor(AudioPlayerSettings::EffectsVolumePreference(), sliderSteps));
    musicSlider.SetValue(StepFor(AudioPlayerSettings::MusicVolumePreference(), sliderSteps));
}
