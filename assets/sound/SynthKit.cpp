/*
 * Builds sounds by summing tones and filtered noise into a mono float buffer that grows as needed.
 * AddTone, AddNote and AddArpeggio all end in AddPartials, AddSwoosh ends in AddNoise, and
 * AddStrike uses both. Layers may be added in any order, but Normalise has to follow the last of
 * them, and MakeClip comes at the end because it takes the buffer over. Noise is seeded per call,
 * so equal arguments give equal samples.
 */
#include "assets/sound/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

void Grow(Buffer& buffer, int frames) {
    if (static_cast<int>(buffer.size()) < frames) buffer.resize(static_cast<std::size_t>(frames), 0.0f);
}

float Shape(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(2.0f * Pi * phase);
    case Wave::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case Wave::SoftSquare: return std::tanh(3.0f * std::sin(2.0f * Pi * phase)) * 0.8f;
    }
    return 0.0f;
}
} // namespace

int Frames(float seconds) { return static_cast<int>(std::lround(seconds * Rate)); }

Buffer Silence(float seconds) { return Buffer(static_cast<std::size_t>(Frames(seconds)), 0.0f); }

float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// A xorshift step: a zero state would stay zero for ever, which is why the constructor swaps seed
// 0 for 1. Dividing by 2^31 maps the state to 0..2 before it is moved down to -1..1.
float Noise::White() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Envelope(float t, float attack, float decay, float length, float release) {
    if (t < 0.0f || t >= length) return 0.0f;
    float e = 1.0f;
    if (attack > 0.0f && t < attack) e = 0.5f - 0.5f * std::cos(Pi * t / attack);
    // The fall counts from the end of the attack: with attack 0.005 and decay 0.2 the level at
    // 0.205 s is exp(-1), about 0.37. The release multiplies into this level instead of replacing
    // it.
    if (decay > 0.0f && t > attack) e *= std::exp(-(t - attack) / decay);
    const float left = length - t;
    if (release > 0.0f && left < release) e *= 0.5f - 0.5f * std::cos(Pi * left / release);
    return e;
}

void AddTone(Buffer& buffer, const Tone& tone) { AddPartials(buffer, tone, {{1.0f, 1.0f, 1.0f}}); }

void AddPartials(Buffer& buffer, const Tone& tone, const std::vector<Partial>& partials) {
    const int first = Frames(tone.start);
    const int count = Frames(tone.length);
    Grow(buffer, first + count);
    // Glide 0.5 over 0.5 s gives a rate of -1.386 per second, and exp(-0.693) halves the frequency
    // at the end. Glide must be above 0 for the logarithm.
    const float glideRate = std::log(tone.glide) / std::max(tone.length, 1e-3f);
    for (const Partial& p : partials) {
        const float hz0 = tone.hz * p.ratio;
        // Partials that start near or above half the sample rate are dropped; beyond half they
        // would fold back as false lower pitches.
        if (hz0 >= 0.45f * Rate) continue;
        float phase = 0.0f;
        const float decay = tone.decay * p.decayScale;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / Rate;
            float hz = hz0 * std::exp(glideRate * t);
            if (tone.vibrato > 0.0f) hz *= 1.0f + tone.vibrato * std::sin(2.0f * Pi * 5.0f * t);
            const float e = Envelope(t, tone.attack, decay, tone.length, tone.release);
            buffer[static_cast<std::size_t>(first + i)] += tone.amplitude * p.amplitude * e * Shape(tone.wave, phase);
            // The phase is summed step by step because the frequency changes; working it out from
            // t and the current hz would make the wave jump during a glide.
            phase += hz / Rate;
            phase -= std::floor(phase);
        }
    }
}

// Sets only the coefficients and keeps z1 and z2, so a running filter can be retuned in the middle
// of a sound. The cap at 0.45 of the rate keeps sin(w), and with it alpha, positive, which the
// filter needs to stay stable.
void Biquad::BandPass(float hz, float q) {
    const float w = 2.0f * Pi * std::min(hz, 0.45f * Rate) / Rate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    b0 = alpha / a0;
    b1 = 0.0f;
    b2 = -alpha / a0;
    a1 = -2.0f * std::cos(w) / a0;
    a2 = (1.0f - alpha) / a0;
}

void Biquad::LowPass(float hz, float q) {
    const float w = 2.0f * Pi * std::min(hz, 0.45f * Rate) / Rate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    const float a0 = 1.0f + alpha;
    b0 = (1.0f - c) / 2.0f / a0;
    b1 = (1.0f - c) / a0;
    b2 = b0;
    a1 = -2.0f * c / a0;
    a2 = (1.0f - alpha) / a0;
}

void Biquad::HighPass(float hz, float q) {
    const float w = 2.0f * Pi * std::min(hz, 0.45f * Rate) / Rate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    const float a0 = 1.0f + alpha;
    b0 = (1.0f + c) / 2.0f / a0;
    b1 = -(1.0f + c) / a0;
    b2 = b0;
    a1 = -2.0f * c / a0;
    a2 = (1.0f - alpha) / a0;
}

void AddNoise(Buffer& buffer, const NoiseBurst& burst) {
    const int first = Frames(burst.start);
    const int count = Frames(burst.length);
    Grow(buffer, first + count);
    Noise noise(burst.seed);
    Biquad filter;
    Biquad top;
    const float glideRate = std::log(burst.glide) / std::max(burst.length, 1e-3f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / Rate;
        // Retuning costs several trigonometric calls, so it is done every 32 frames. Frame 0 is
        // one of them, so both filters are set before the first sample.
        if (i % 32 == 0) {
            const float hz = burst.hz * std::exp(glideRate * t);
            filter.BandPass(hz, burst.q);
            top.LowPass(hz * burst.top, 0.7f);
        }
        const float e = Envelope(t, burst.attack, burst.decay, burst.length, burst.release);
        buffer[static_cast<std::size_t>(first + i)] += burst.amplitude * e * top(filter(noise.White()));
    }
}

void Normalise(Buffer& buffer, float peak) {
    float loudest = 0.0f;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // Dividing by a zero peak would turn silence into NaN.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : buffer) s *= scale;
}

void SoftenEdges(Buffer& buffer, float seconds) {
    // Capped at half the buffer so the two fades never overlap; an empty buffer gives n = 0 and
    // skips the loop.
    const int n = std::min(Frames(seconds), static_cast<int>(buffer.size()) / 2);
    for (int i = 0; i < n; ++i) {
        const float g = 0.5f - 0.5f * std::cos(Pi * static_cast<float>(i) / static_cast<float>(n));
        buffer[static_cast<std::size_t>(i)] *= g;
        buffer[buffer.size() - 1 - static_cast<std::size_t>(i)] *= g;
    }
}

const std::vector<Partial> PluckTimbre{{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.33f}};
const std::vector<Partial> BellTimbre{
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.45f, 0.6f}, {2.76f, 0.3f, 0.45f}, {5.4f, 0.12f, 0.25f}};
const std::vector<Partial> MarimbaTimbre{{1.0f, 1.0f, 1.0f}, {4.0f, 0.3f, 0.25f}, {10.0f, 0.05f, 0.1f}};

void AddNote(Buffer& b, const std::vector<Partial>& timbre, float start, float midi, float length, float amplitude,
             float decay, float attack) {
    Tone t;
    t.start = start;
    t.hz = NoteHz(midi);
    t.length = length;
    t.amplitude = amplitude;
    t.decay = decay;
    t.attack = attack;
    t.release = 0.04f;
    AddPartials(b, t, timbre);
}

void AddArpeggio(Buffer& b, const std::vector<Partial>& timbre, float start, float step,
                 const std::vector<float>& notes, float length, float amplitude, float decay) {
    for (std::size_t i = 0; i < notes.size(); ++i)
        AddNote(b, timbre, start + step * static_cast<float>(i), notes[i], length, amplitude, decay);
}

void AddStrike(Buffer& b, float start, NoiseBurst hit, Tone body, const std::vector<Partial>& partials) {
    hit.start = start;
    body.start = start;
    AddNoise(b, hit);
    AddPartials(b, body, partials);
}

void AddSwoosh(Buffer& b, float start, float length, float fromHz, float toHz, float amplitude, std::uint32_t seed) {
    NoiseBurst n;
    n.start = start;
    n.length = length;
    n.amplitude = amplitude;
    // The rise takes 40% of the length and the fall 50%, which leaves 10% at full level, held
    // there by decay 0.
    n.attack = length * 0.4f;
    n.decay = 0.0f;
    n.release = length * 0.5f;
    n.hz = fromHz;
    n.glide = toHz / fromHz;
    n.q = 1.2f;
    n.seed = seed;
    AddNoise(b, n);
}

std::shared_ptr<const engine::AudioClip> MakeClip(Buffer buffer) {
    SoftenEdges(buffer);
    return std::make_shared<engine::SampleClip>(std::move(buffer), 1);
}

} // namespace sound
