/*
 * Turns three stored volume preferences and the mute choice into mixer levels. Each setter keeps
 * the value in its field, writes it to the settings store and passes the level on to
 * AudioController. Mute works on the master level alone, so unmuting restores the old volume from
 * the untouched preference. The static functions use the registered instance, or go to the store
 * directly when there is none.
 */
#include "audio/AudioPlayerSettings.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "audio/AudioData.h"
#include "engine/Settings.h"

namespace {
constexpr const char* MasterKey = "MasterVolume";
constexpr const char* EffectsKey = "EffectsVolume";
constexpr const char* MusicKey = "MusicVolume";
constexpr const char* MutedKey = "Muted";
constexpr const char* OldMuteKey = "PlayAudio";

float GroupLevel(float fullLevel, float curveValue) {
    return (fullLevel + 80.0f) * std::clamp(curveValue, 0.0f, 1.0f) - 80.0f;
}
} // namespace

bool AudioPlayerSettings::StoredMuted() {
    if (!engine::Settings::HasKey(MutedKey) && engine::Settings::HasKey(OldMuteKey)) {
        // An older build kept the mute button's state apart; carry that choice over once.
        engine::Settings::SetInt(MutedKey, engine::Settings::GetInt(OldMuteKey, 1) == 0 ? 1 : 0);
        engine::Settings::DeleteKey(OldMuteKey);
    }
    return engine::Settings::GetInt(MutedKey, 0) == 1;
}

void AudioPlayerSettings::OnCreate() {
    instance = this;
    const AudioDesign& design = AudioData::Design();
    if (volumeFalloff.Keys().empty()) volumeFalloff = design.volumeFalloff;
    maxEffectsVolume = design.maxEffectsVolume;
    maxMusicVolume = design.maxMusicVolume;
    // Mute, the curve and the full levels must be in place first, because each setter below
    // applies its level at once; a muted game could otherwise be given an audible master level for
    // a moment.
    isMuted = StoredMuted();
    SetMasterVolumePreference(std::clamp(engine::Settings::GetFloat(MasterKey, 1.0f), 0.0f, 1.0f));
    SetEffectsVolumePreference(std::clamp(engine::Settings::GetFloat(EffectsKey, 1.0f), 0.0f, 1.0f));
    SetMusicVolumePreference(std::clamp(engine::Settings::GetFloat(MusicKey, 1.0f), 0.0f, 1.0f));
    SetMuted(isMuted);
}

void AudioPlayerSettings::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AudioPlayerSettings::ApplyMaster() {
    const float c = volumeFalloff(masterVolumePreference);
    // A curve value of 0.75 gives -20 dB. A negative one counts as silence, and values above 1
    // stop at 0 dB.
    AudioController::SetMasterVolume(isMuted || c < 0.0f ? SilenceDb : std::min(c, 1.0f) * 80.0f - 80.0f);
}

void AudioPlayerSettings::SetMasterVolumePreference(float v) {
    masterVolumePreference = v;
    engine::Settings::SetFloat(MasterKey, masterVolumePreference);
    ApplyMaster();
}

void AudioPlayerSettings::SetEffectsVolumePreference(float v) {
    effectsVolumePreference = v;
    engine::Settings::SetFloat(EffectsKey, effectsVolumePreference);
    AudioController::SetEffectsVolume(GroupLevel(maxEffectsVolume, volumeFalloff(effectsVolumePreference)));
}

void AudioPlayerSettings::SetMusicVolumePreference(float v) {
    musicVolumePreference = v;
    engine::Settings::SetFloat(MusicKey, musicVolumePreference);
    AudioController::SetMusicVolume(GroupLevel(maxMusicVolume, volumeFalloff(musicVolumePreference)));
}

void AudioPlayerSettings::SetMuted(bool muted) {
    isMuted = muted;
    engine::Settings::SetInt(MutedKey, muted ? 1 : 0);
    ApplyMaster();
}

float AudioPlayerSettings::MasterVolumePreference() {
    return instance ? static_cast<float>(instance->masterVolumePreference)
                    : clampedfloat::Clamp(engine::Settings::GetFloat(MasterKey, 1.0f));
}
float AudioPlayerSettings::EffectsVolumePreference() {
    return instance ? static_cast<float>(instance->effectsVolumePreference)
                    : clampedfloat::Clamp(engine::Settings::GetFloat(EffectsKey, 1.0f));
}
float AudioPlayerSettings::MusicVolumePreference() {
    return instance ? static_cast<float>(instance->musicVolumePreference)
                    : clampedfloat::Clamp(engine::Settings::GetFloat(MusicKey, 1.0f));
}
// Without an instance this read can also write, since StoredMuted moves the old key over.
bool AudioPlayerSettings::IsMuted() { return instance ? instance->isMuted : StoredMuted(); }

void AudioPlayerSettings::SetMasterVolumePreferenceStatic(float v) {
    // With no instance the value is only stored; the next OnCreate reads and applies it.
    if (instance)
        instance->SetMasterVolumePreference(v);
    else
        engine::Settings::SetFloat(MasterKey, clampedfloat(v));
}
void AudioPlayerSettings::SetEffectsVolumePreferenceStatic(float v) {
    if (instance)
        instance->SetEffectsVolumePreference(v);
    else
        engine::Settings::SetFloat(EffectsKey, clampedfloat(v));
}
void AudioPlayerSettings::SetMusicVolumePreferenceStatic(float v) {
    if (instance)
        instance->SetMusicVolumePreference(v);
    else
        engine::Settings::SetFloat(MusicKey, clampedfloat(v));
}
void AudioPlayerSettings::SetIsMuted(bool muted) {
    if (instance)
        instance->SetMuted(muted);
    else
        engine::Settings::SetInt(MutedKey, muted ? 1 : 0);
}
