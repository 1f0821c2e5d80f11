// AudioController: the game's pool of playback sources (six for effects, used in turn; four looping music
// sources, of which the current track uses one while others fade out) and the four mixer groups.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/Music.h"
#include "audio/MusicPlayMode.h"
#include "audio/SoundEffect.h"
#include "core/ValueAnimator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

class AudioController : public engine::Component {
public:
    static constexpr engine::MixerGroup MasterChannel = engine::MixerGroup::Master;
    static constexpr engine::MixerGroup EffectsChannel = engine::MixerGroup::Effects;
    static constexpr engine::MixerGroup AmbienceChannel = engine::MixerGroup::Ambience;
    static constexpr engine::MixerGroup MusicChannel = engine::MixerGroup::Music;
    static constexpr int MusicSenderCount = 4;

    // The registered controller, else the one on the object tagged "AudioController" (then registered).
    static AudioController* Instance();

    std::int32_t soundEffectLimit = 6;
    std::vector<engine::AudioSource*> effectSenders;
    std::int32_t effectCounter = 0;
    std::vector<engine::AudioSource*> musicSenders;
    std::int32_t musicCounter = 0;
    std::vector<engine::AudioSource*> musicSendersFadingOut;
    std::unique_ptr<ValueAnimator> fader;

    void OnCreate() override;
    void OnDestroy() override;
    // The app in the background is silent; its music goes on from where it stood.
    void OnPause() override;
    void OnResume() override;

    void PlaySoundEffect(const SoundEffect& sound);
    void PlayMusic(const Music& music, MusicPlayMode playMode);
    void StopAllMusic(MusicPlayMode playMode);
    // Group levels in decibels.
    static void SetMasterVolume(float volume);
    static void SetEffectsVolume(float volume);
    static void SetMusicVolume(float volume);

    void VolumeFade(float volume);
    void VolumeFadeComplete();

private:
    static inline AudioController* instance = nullptr;
};
