// A playback source on a scene object: one mixer source, routed to a group, opened with the component and
// closed with it.
#pragma once
#include <memory>

#include "engine/AudioMixer.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource(MixerGroup output, bool loop);
    ~AudioSource() override;

    MixerGroup Output() const { return output; }
    bool Loop() const { return loop; }
    // The mixer's source number (-1 when none was free).
    int Id() const { return id; }

    void Play(std::shared_ptr<const AudioClip> clip);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const { return AudioMixer::IsPlaying(id); }
    float Volume() const { return AudioMixer::Volume(id); }
    void SetVolume(float volume) { AudioMixer::SetVolume(id, volume); }
    float Pitch() const { return AudioMixer::Pitch(id); }
    void SetPitch(float pitch) { AudioMixer::SetPitch(id, pitch); }
    // The clip given to Play last.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }

private:
    MixerGroup output;
    bool loop;
    int id;
    std::shared_ptr<const AudioClip> clip;
};

} // namespace engine
