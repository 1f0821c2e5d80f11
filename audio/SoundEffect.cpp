/*
 * Creates effects and tracks by catalogue name and looks up their clips when asked.
 */
#include "audio/SoundEffect.h"

#include "assets/sound/SoundCatalogue.h"
#include "audio/Music.h"

std::shared_ptr<const engine::AudioClip> SoundEffect::Clip() const {
    // A clip of its own wins; with neither clip nor name the result is null.
    if (clip || name.empty()) return clip;
    return sound::SoundCatalogue::Clip(name);
}

SoundEffect SoundEffect::Named(const std::string& name, float volume, float pitch) {
    return SoundEffect{name, nullptr, volume, pitch};
}

Music Music::Named(const std::string& name, float volume, float pitch) {
    Music music;
    // Only the base part is assigned, so an unknown name keeps the default beat values.
    static_cast<SoundEffect&>(music) = SoundEffect::Named(name, volume, pitch);
    if (const sound::SoundEntry* entry = sound::SoundCatalogue::Find(name)) {
        music.beatsPerMinute = entry->beatsPerMinute;
        music.beatsPerMeasure = entry->beatsPerMeasure;
    }
    return music;
}
