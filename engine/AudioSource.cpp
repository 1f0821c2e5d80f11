/*
 * Passes playback calls on to the static AudioMixer under the source number taken in the
 * constructor, and gives that number back in the destructor.
 */
#include "engine/AudioSource.h"

namespace engine {

AudioSource::AudioSource(MixerGroup output, bool loop)
    : output(output), loop(loop), id(AudioMixer::OpenSource(output, loop)) {}

AudioSource::~AudioSource() { AudioMixer::CloseSource(id); }

void AudioSource::Play(std::shared_ptr<const AudioClip> played) {
    // Copied first, because the move below empties played.
    clip = played;
    AudioMixer::Play(id, std::move(played));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> played, float volumeScale) {
    AudioMixer::PlayOneShot(id, std::move(played), volumeScale);
}

void AudioSource::Stop() { AudioMixer::Stop(id); }

} // namespace engine
