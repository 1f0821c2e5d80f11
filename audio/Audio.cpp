/*
 * Hands each request to the current AudioController and drops the playback when there is none.
 */
#include "audio/Audio.h"

#include "audio/AudioController.h"

void Audio::PlayEffect(const SoundEffect& sound) {
    EffectPlayed.Raise(sound.name);
    if (AudioController* controller = AudioController::Instance()) controller->PlaySoundEffect(sound);
}

void Audio::PlayEffect(const std::string& sound) {
    // Without a controller the name is announced without being looked up; otherwise the other
    // overload raises the event, so it fires once per request.
    if (!AudioController::Instance()) {
        EffectPlayed.Raise(sound);
        return;
    }
    PlayEffect(SoundEffect::Named(sound));
}

void Audio::PlayMusic(const Music& music, MusicPlayMode playMode) {
    if (AudioController* controller = AudioController::Instance()) controller->PlayMusic(music, playMode);
}

void Audio::StopMusic(MusicPlayMode stopMode) {
    if (AudioController* controller = AudioController::Instance()) controller->StopAllMusic(stopMode);
}
