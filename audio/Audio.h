// Audio: the static facade the game plays sound through, forwarding to the AudioController of the scene.
// With no controller (model tests, the console before a scene), the requests are only announced.
#pragma once
#include <string>

#include "audio/Music.h"
#include "audio/MusicPlayMode.h"
#include "audio/SoundEffect.h"
#include "core/Event.h"
#include "engine/MixerCore.h"

class Audio {
public:
    static engine::MixerGroup MasterChannel() { return engine::MixerGroup::Master; }
    static engine::MixerGroup EffectsChannel() { return engine::MixerGroup::Effects; }
    static engine::MixerGroup MusicChannel() { return engine::MixerGroup::Music; }

    static void PlayEffect(const SoundEffect& sound);
    // A sound of the catalogue by name (harvest and building sounds of the designer tables).
    static void PlayEffect(const std::string& sound);
    static void PlayMusic(const Music& music, MusicPlayMode playMode);
    static void StopMusic(MusicPlayMode stopMode);

    // Raised with the effect's name each time one is asked for.
    static inline Event<const std::string&> EffectPlayed;
};
