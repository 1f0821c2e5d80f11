/*
 * Plays a sound for each research event marked completed, taking the designer's choice unless a
 * clip was set.
 */
#include "audio/AudioResearchSoundEffects.h"

#include "audio/Audio.h"
#include "audio/AudioData.h"
#include "progression/Researches.h"

void AudioResearchSoundEffects::OnCreate() {
    if (!researchCompleteSoundEffect.Clip()) {
        const SoundChoice& c = AudioData::Design().researchComplete;
        researchCompleteSoundEffect = SoundEffect::Named(c.sound, c.volume, c.pitch);
    }
    Researches::ResearchEvent.Add(this, [this](const ResearchEventArgs& args) {
        if (args.Completed) Audio::PlayEffect(researchCompleteSoundEffect);
    });
}

// The handler captures this, so it must not stay registered after the component is gone.
void AudioResearchSoundEffects::OnDestroy() { Researches::ResearchEvent.Remove(this); }
