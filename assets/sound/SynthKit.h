// The small synthesiser every sound of the game is made with: mono buffers at the mixer's rate, a few
// oscillators and envelopes, filters, and the notes of the game's one key (D major).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AudioClip.h"

namespace sound {

using Buffer = std::vector<float>;
using engine::SequenceClip;
constexpr float Rate = static_cast<float>(engine::AudioClip::SampleRate);

int Frames(float seconds);
Buffer Silence(float seconds);

// Frequency of a MIDI note (69 = A4 = 440 Hz). The key: D (62 = D4) major.
float NoteHz(float midi);
constexpr int D4 = 62;

// A seeded noise source of its own, so every sound is the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
    float White(); // uniform in [-1, 1]
private:
    std::uint32_t state;
};

// Attack and decay, both soft: a raised-cosine rise over `attack` seconds, then an exponential fall with
// time constant `decay` (0: sustain), and a raised-cosine release over the last `release` seconds of
// `length`.
float Envelope(float t, float attack, float decay, float length, float release);

enum class Wave { Sine, Triangle, SoftSquare };

struct Tone {
    float start = 0.0f; // seconds into the buffer
    float hz = 440.0f;
    float length = 0.5f;
    float amplitude = 0.3f;
    float attack = 0.005f;
    float decay = 0.2f;
    float release = 0.05f;
    float glide = 1.0f;   // frequency at the end relative to the start (exponential glide)
    float vibrato = 0.0f; // depth as a fraction of the frequency, at 5 Hz
    Wave wave = Wave::Sine;
};
// Adds a tone (grows the buffer as needed).
void AddTone(Buffer& buffer, const Tone& tone);
// Adds a tone with partials: {ratio, amplitude, decay scale} each.
struct Partial {
    float ratio;
    float amplitude;
    float decayScale;
};
void AddPartials(Buffer& buffer, const Tone& tone, const std::vector<Partial>& partials);

// Adds filtered noise with an envelope: a band-pass around `hz` (Q `q`), gliding to `hz`·`glide`.
struct NoiseBurst {
    float start = 0.0f;
    float length = 0.2f;
    float amplitude = 0.3f;
    float attack = 0.003f;
    float decay = 0.05f;
    float release = 0.02f;
    float hz = 1000.0f;
    float q = 1.0f;
    float glide = 1.0f;
    // A low-pass at this multiple of the band's centre takes the band-pass's slow skirt away (soft, not hissy).
    float top = 2.0f;
    std::uint32_t seed = 1;
};
void AddNoise(Buffer& buffer, const NoiseBurst& burst);

// RBJ band-pass and low-pass sections for shaping (state kept by the caller).
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    void BandPass(float hz, float q);
    void LowPass(float hz, float q);
    void HighPass(float hz, float q);
    float operator()(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Timbres as partials, and a note played with one (MIDI number, seconds).
extern const std::vector<Partial> PluckTimbre;
extern const std::vector<Partial> BellTimbre;
extern const std::vector<Partial> MarimbaTimbre;
void AddNote(Buffer& b, const std::vector<Partial>& timbre, float start, float midi, float length, float amplitude,
             float decay, float attack = 0.004f);
// Notes of a timbre one after another, `step` seconds apart from `start`.
void AddArpeggio(Buffer& b, const std::vector<Partial>& timbre, float start, float step,
                 const std::vector<float>& notes, float length, float amplitude, float decay);
// A blow on something that rings, from `start`: the noise of the hit, then the body's tone with its partials
// (a plain tone when none are given).
void AddStrike(Buffer& b, float start, NoiseBurst hit, Tone body,
               const std::vector<Partial>& partials = {{1.0f, 1.0f, 1.0f}});
// Noise swept from one band to another, rising and falling softly.
void AddSwoosh(Buffer& b, float start, float length, float fromHz, float toHz, float amplitude, std::uint32_t seed);

// Scales so the loudest sample is `peak`; a silent buffer stays silent.
void Normalise(Buffer& buffer, float peak);
// A short raised-cosine fade at both ends, so a buffer starts and stops without a click.
void SoftenEdges(Buffer& buffer, float seconds = 0.003f);
std::shared_ptr<const engine::AudioClip> MakeClip(Buffer buffer);

} // namespace sound
