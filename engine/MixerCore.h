// The float mixing core: sources, the four groups (master, effects, ambience, music), the ambience low-pass
// and the master limiter. It knows no backend. Whatever plays the sound (the SDL audio callback, a Web Audio
// processor, the offline renderer of tests and the console) pulls interleaved stereo frames at
// AudioClip::SampleRate through AudioMixer::Render, which applies the queued commands and then calls
// MixerCore::Render. Render never allocates, locks or waits: everything it needs was made beforehand.
#pragma once
#include <array>
#include <cstdint>

#include "engine/AudioClip.h"

namespace engine {

enum class MixerGroup : std::uint8_t { Master = 0, Effects = 1, Ambience = 2, Music = 3 };

// A change for the core, made on the main thread and applied on the audio thread before the next block.
struct AudioCommand {
    enum class Kind : std::uint8_t {
        OpenSource,  // source, group, loop
        CloseSource, // source
        Play,        // source, clip: the source's own clip from its start (replaces what it played)
        PlayOneShot, // source, clip, value = volume scale: one more clip on the source, alongside the others
        Stop,        // source: its own clip and every one-shot
        SetVolume,   // source, value (linear)
        SetPitch,    // source, value (the rate of what starts after it)
        SetGroupDb,  // group, value (decibels; -80 or less is silence)
        SetLowPass,  // group, value (0..1: the cut-off from 20 Hz to 20 kHz on a log scale; 1 is open)
        SetPaused,   // loop = paused: the output fades to silence within a block and every clip holds
    };
    Kind kind = Kind::Stop;
    std::int16_t source = -1;
    MixerGroup group = MixerGroup::Master;
    bool loop = false;
    float value = 0.0f;
    const AudioClip* clip = nullptr;
};

class MixerCore {
public:
    static constexpr int MaxSources = 32;
    static constexpr int MaxOneShotsPerSource = 8;
    static constexpr int BlockFrames = 256;
    // The limiter keeps the master's peaks under this (about -1 dBFS).
    static constexpr float Ceiling = 0.89f;

    MixerCore();
    void Apply(const AudioCommand& command);
    // Writes `frames` interleaved stereo frames.
    void Render(float* interleaved, int frames);
    // Moves every playing clip on by `frames` without mixing (a backend that plays nothing).
    void Skip(int frames);
    void Reset();

    static float DbToGain(float db);
    // Cut-off frequency in Hz for a low-pass value in [0, 1].
    static float LowPassHz(float value);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0;
        float step = 1.0f;
        float gain = 1.0f;
    };
    struct Source {
        bool open = false;
        bool loop = false;
        MixerGroup group = MixerGroup::Effects;
        float volume = 1.0f;  // target
        float applied = 1.0f; // reached at the end of the last block
        float pitch = 1.0f;
        Voice main;
        std::array<Voice, MaxOneShotsPerSource> shots{};
    };
    struct Biquad {
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        float z1[2] = {0, 0}, z2[2] = {0, 0};
        void SetLowPass(float hz);
        void Process(float* stereo, int frames);
    };

    void RenderBlock(float* out, int frames);
    void MixVoice(Voice& voice, bool loop, float gain0, float gain1, float* into, int frames);

    std::array<Source, MaxSources> sources{};
    std::array<float, 4> groupDb{};   // target levels
    std::array<float, 4> groupGain{}; // reached at the end of the last block
    std::array<bool, 4> levelSet{};
    std::array<float, 4> lowPass{}; // targets
    std::array<float, 4> lowPassApplied{};
    std::array<Biquad, 4> filters{};
    std::array<bool, 4> filtered{}; // a low-pass was ever set: filter from then on, so no state goes stale
    std::array<std::array<float, BlockFrames * 2>, 4> buses{};
    float limiterGain = 1.0f;
    bool paused = false;
    float pauseGain = 1.0f; // reached at the end of the last block
};

} // namespace engine
