/*
 * Plays effects and music on two pools of sources created in OnCreate, each used in turn through
 * its own counter. Starting a track first stops the others, at once or by a shared fade:
 * StopAllMusic lists the playing sources, VolumeFade sets their level on each step, and
 * VolumeFadeComplete stops them and empties the list.
 */
#include "audio/AudioController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SceneController.h"
#include "engine/AudioMixer.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

AudioController* AudioController::Instance() {
    if (instance) return instance;
    engine::Scene* scene = engine::SceneLoader::Current();
    if (!scene) return nullptr;
    engine::SceneObject* object = scene->FindWithTag("AudioController");
    if (!object) return nullptr;
    instance = object->GetComponent<AudioController>();
    return instance;
}

void AudioController::OnCreate() {
    instance = this;
    fader = std::make_unique<ValueAnimator>(
        &SceneController::UITick1(), [this](float v) { VolumeFade(v); }, 0.0f, 1.0f, 1.0f);
    fader->SetCallback([this] { VolumeFadeComplete(); });
    engine::Scene& scene = GetScene();
    for (int i = 1; i <= soundEffectLimit; ++i) {
        auto& child = scene.CreateObject(fmt::format("Effect Sender {0}", i), "", &Object());
        effectSenders.push_back(&child.AddComponent<engine::AudioSource>(EffectsChannel, false));
    }
    for (int i = 1; i <= MusicSenderCount; ++i) {
        auto& child = scene.CreateObject(fmt::format("Music Sender {0}", i), "", &Object());
        musicSenders.push_back(&child.AddComponent<engine::AudioSource>(MusicChannel, true));
    }
}

// The pause belongs to the whole mixer and would outlast this component, so it is lifted here. The
// source pointers are not owned and are only dropped.
void AudioController::OnDestroy() {
    engine::AudioMixer::SetPaused(false);
    if (fader) fader->Destroy();
    for (engine::AudioSource* source : musicSenders) source->Stop();
    effectSenders.clear();
    musicSenders.clear();
    musicSendersFadingOut.clear();
    // Another controller may have registered itself since, and its entry must stay.
    if (instance == this) instance = nullptr;
}

void AudioController::OnPause() { engine::AudioMixer::SetPaused(true); }
void AudioController::OnResume() { engine::AudioMixer::SetPaused(false); }

void AudioController::PlaySoundEffect(const SoundEffect& sound) {
    if (effectSenders.empty() || !sound.Clip()) return;
    engine::AudioSource* source = effectSenders[static_cast<std::size_t>(effectCounter)];
    source->SetVolume(sound.Volume());
    source->SetPitch(sound.Pitch());
    source->PlayOneShot(sound.Clip());
    // With six senders the turn goes from 5 back to 0, so the sender whose volume and pitch are
    // changed next is the one used longest ago.
    effectCounter = (effectCounter + 1) % static_cast<std::int32_t>(effectSenders.size());
}

void AudioController::PlayMusic(const Music& music, MusicPlayMode playMode) {
    if (musicSenders.empty()) return;
    // Has to come before the new track starts, or that track would be stopped or faded with the
    // rest. It also comes before the counter is read, since an instant stop sets it back to 0.
    StopAllMusic(playMode);
    engine::AudioSource* source = musicSenders[static_cast<std::size_t>(musicCounter)];
    source->SetVolume(music.Volume());
    source->SetPitch(music.Pitch());
    source->Play(music.Clip());
    // This sender may still be on the fading list from an earlier track; left there, the fade
    // would lower and then stop the new one. After an instant start on sender 0, a fading change
    // plays on sender 1 while 0 fades.
    std::erase(musicSendersFadingOut, source);
    musicCounter = (musicCounter + 1) % static_cast<std::int32_t>(musicSenders.size());
}

void AudioController::StopAllMusic(MusicPlayMode playMode) {
    if (playMode == MusicPlayMode::Instant) {
        for (engine::AudioSource* source : musicSenders)
            if (source->IsPlaying()) source->Stop();
        musicCounter = 0;
        return;
    }
    // A source already fading is not listed twice.
    for (engine::AudioSource* source : musicSenders)
        if (source->IsPlaying() && std::find(musicSendersFadingOut.begin(), musicSendersFadingOut.end(), source) ==
                                       musicSendersFadingOut.end())
            musicSendersFadingOut.push_back(source);
    if (musicSendersFadingOut.empty()) return;
    fader->SetInversion(true);
    // A fade under way is not restarted; sources added meanwhile join it at its current level and
    // stop with the others.
    if (fader->IsPaused()) fader->Restart();
}

void AudioController::SetMasterVolume(float volume) { engine::AudioMixer::SetFloat("MasterVolume", volume); }
void AudioController::SetEffectsVolume(float volume) { engine::AudioMixer::SetFloat("EffectsVolume", volume); }
void AudioController::SetMusicVolume(float volume) { engine::AudioMixer::SetFloat("MusicVolume", volume); }

void AudioController::VolumeFade(float volume) {
    for (engine::AudioSource* source : musicSendersFadingOut) source->SetVolume(volume);
}

void AudioController::VolumeFadeComplete() {
    for (engine::AudioSource* source : musicSendersFadingOut) {
        source->Stop();
        // Leaves the sender at full level instead of the faded one.
        source->SetVolume(1.0f);
    }
    musicSendersFadingOut.clear();
}
