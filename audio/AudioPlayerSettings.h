// AudioPlayerSettings: the player's volume preferences and mute choice, kept in the settings store and
// turned into mixer levels in decibels (-80 is silence).
#pragma once
#include "core/AnimationCurve.h"
#include "economy/clampedfloat.h"
#include "engine/Component.h"

class AudioPlayerSettings : public engine::Component {
public:
    static constexpr float SilenceDb = -80.0f;

    AnimationCurve volumeFalloff;
    // The designer's full levels (constants of the designer data, never read back from the mixer).
    float maxEffectsVolume = 0.0f;
    float maxMusicVolume = 0.0f;
    clampedfloat masterVolumePreference = 1.0f;
    clampedfloat effectsVolumePreference = 1.0f;
    clampedfloat musicVolumePreference = 1.0f;
    bool isMuted = false;

    // Applies the stored preferences as soon as the component exists, before any sound can play.
    void OnCreate() override;
    void OnDestroy() override;

    void SetMasterVolumePreference(float v);
    void SetEffectsVolumePreference(float v);
    void SetMusicVolumePreference(float v);
    void SetMuted(bool muted);

    // The registered instance's values (with none: the stored ones); setting stores and applies.
    static float MasterVolumePreference();
    static void SetMasterVolumePreferenceStatic(float v);
    static float EffectsVolumePreference();
    static void SetEffectsVolumePreferenceStatic(float v);
    static float MusicVolumePreference();
    static void SetMusicVolumePreferenceStatic(float v);
    static bool IsMuted();
    static void SetIsMuted(bool muted);
    static AudioPlayerSettings* Instance() { return instance; }

    // The stored mute choice: "Muted", or an older "PlayAudio" of 0 carried over once (then removed).
    static bool StoredMuted();

private:
    void ApplyMaster();
    static inline AudioPlayerSettings* instance = nullptr;
};
