/*
 * Mixes playing clips into interleaved stereo, block by block. Apply mostly stores targets and
 * starts or stops voices; RenderBlock then adds the voices to their group's bus, filters and
 * scales each bus, sums them, and applies the master level, pause fade and limiter. Level changes
 * ramp across a block, because a sudden step would click. Nothing here locks, so the caller must
 * keep Apply, Render and Skip from overlapping.
 */
#include "engine/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float SilenceDb = -80.0f;
// Per block, a low-pass cut-off moves this share of the way to its target (about 20 ms to settle).
constexpr float LowPassGlide = 0.25f;
// The limiter lets go over about a quarter of a second.
const float LimiterRelease = 1.0f - std::exp(-1.0f / (0.25f * AudioClip::SampleRate));
} // namespace

// -20 dB gives 0.1. At SilenceDb and below the gain is exactly 0, so a muted group is truly
// silent.
float MixerCore::DbToGain(float db) { return db <= SilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

// Maps 0 to 1 onto an exponential scale: 0 gives 20 Hz, 0.5 about 632 Hz, 1 gives 20,000 Hz. The
// cap stays below half the sample rate, beyond which the filter formula no longer holds.
float MixerCore::LowPassHz(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    return std::min(20.0f * std::pow(1000.0f, v), 0.45f * AudioClip::SampleRate);
}

// Dividing by a0 here spares Process a division per sample. The history in z1 and z2 is left
// alone, so the filter can be retuned while sound runs through it.
void MixerCore::Biquad::SetLowPass(float hz) {
    const float w0 = 2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(AudioClip::SampleRate);
    // Butterworth response (Q = 1/sqrt 2): no resonant bump at the cut-off.
    const float alpha = std::sin(w0) / std::numbers::sqrt2_v<float>;
    const float c = std::cos(w0);
    const float a0 = 1.0f + alpha;
    b0 = (1.0f - c) / 2.0f / a0;
    b1 = (1.0f - c) / a0;
    b2 = b0;
    a1 = -2.0f * c / a0;
    a2 = (1.0f - alpha) / a0;
}

// Filters in place. Each channel has its own history, which carries over to the next call so that
// blocks join without a seam.
void MixerCore::Biquad::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            const float x = stereo[2 * i + c];
            const float y = b0 * x + z1[c];
            z1[c] = b1 * x - a1 * y + z2[c];
            z2[c] = b2 * x - a2 * y;
            stereo[2 * i + c] = y;
        }
    }
}

MixerCore::MixerCore() { Reset(); }

void MixerCore::Reset() {
    sources = {};
    groupDb.fill(0.0f);
    groupGain.fill(1.0f);
    lowPass.fill(1.0f);
    lowPassApplied.fill(1.0f);
    filters = {};
    for (auto& f : filters) f.SetLowPass(LowPassHz(1.0f));
    filtered = {};
    // With this cleared, the next level set for a group applies at once instead of ramping.
    levelSet = {};
    limiterGain = 1.0f;
    paused = false;
    pauseGain = 1.0f;
}

void MixerCore::Apply(const AudioCommand& command) {
    const auto group = static_cast<std::size_t>(command.group);
    if (command.kind == AudioCommand::Kind::SetGroupDb) {
        if (group >= groupDb.size()) return;
        groupDb[group] = command.value;
        // The first level a group gets holds from the first frame (a muted start never leaks a blip).
        if (!levelSet[group]) groupGain[group] = DbToGain(command.value);
        levelSet[group] = true;
        return;
    }
    if (command.kind == AudioCommand::Kind::SetLowPass) {
        if (group < lowPass.size()) {
            lowPass[group] = std::clamp(command.value, 0.0f, 1.0f);
            // Stays set until Reset, so a group that never had a low-pass skips the filter's cost.
            filtered[group] = true;
        }
        return;
    }
    if (command.kind == AudioCommand::Kind::SetPaused) {
        // For this kind the `loop` field carries the paused flag.
        paused = command.loop;
        return;
    }
    if (command.source < 0 || command.source >= MaxSources) return;
    Source& s = sources[static_cast<std::size_t>(command.source)];
    switch (command.kind) {
    case AudioCommand::Kind::OpenSource:
        s = Source{};
        s.open = true;
        // The master has no bus of its own: RenderBlock clears and mixes buses from index 1, so a
        // source sent there would not be heard.
        s.group = command.group == MixerGroup::Master ? MixerGroup::Effects : command.group;
        s.loop = command.loop;
        break;
    case AudioCommand::Kind::CloseSource: s = Source{}; break;
    case AudioCommand::Kind::Play:
        if (!s.open) break;
        // Restarts from the beginning and replaces the main sound. The pitch is copied into the
        // voice, so a later SetPitch affects only sounds started after it.
        s.main = Voice{command.clip, 0.0, s.pitch, 1.0f};
        break;
    case AudioCommand::Kind::PlayOneShot: {
        if (!s.open || !command.clip) break;
        // A free slot, else the one that has played longest.
        Voice* slot = &s.shots[0];
        for (Voice& v : s.shots) {
            if (!v.clip) {
                slot = &v;
                break;
            }
            if (v.position > slot->position) slot = &v;
        }
        *slot = Voice{command.clip, 0.0, s.pitch, command.value};
        break;
    }
    case AudioCommand::Kind::Stop:
        // A voice without a clip counts as free. The source stays open and keeps its volume and
        // pitch.
        s.main.clip = nullptr;
        for (Voice& v : s.shots) v.clip = nullptr;
        break;
    case AudioCommand::Kind::SetVolume: s.volume = std::max(0.0f, command.value); break;
    case AudioCommand::Kind::SetPitch: s.pitch = std::clamp(command.value, 0.05f, 8.0f); break;
    default: break;
    }
}

void MixerCore::MixVoice(Voice& voice, bool loop, float gain0, float gain1, float* into, int frames) {
    if (!voice.clip) return;
    voice.position =
        voice.clip->Mix(voice.position, voice.step, loop, gain0 * voice.gain, gain1 * voice.gain, into, frames);
    // Dropping the clip of a finished sound frees its slot for the next one-shot.
    if (!loop && voice.position >= static_cast<double>(voice.clip->Frames())) voice.clip = nullptr;
}

void MixerCore::RenderBlock(float* out, int frames) {
    const int samples = frames * 2;
    // The block in which a pause begins is still mixed, to fade out. Later ones return here
    // without moving any voice, so playback resumes where it stopped.
    if (paused && pauseGain == 0.0f) {
        std::fill_n(out, samples, 0.0f);
        return;
    }
    for (std::size_t g = 1; g < buses.size(); ++g) std::fill_n(buses[g].begin(), samples, 0.0f);
    for (Source& s : sources) {
        if (!s.open) continue;
        float* bus = buses[static_cast<std::size_t>(s.group)].data();
        MixVoice(s.main, s.loop, s.applied, s.volume, bus, frames);
        for (Voice& v : s.shots) MixVoice(v, false, s.applied, s.volume, bus, frames);
        // Updated only after all the source's voices have ramped from the same old volume.
        s.applied = s.volume;
    }
    std::fill_n(out, samples, 0.0f);
    const float slope = 1.0f / static_cast<float>(frames);
    for (std::size_t g = 1; g < buses.size(); ++g) {
        float* bus = buses[g].data();
        if (filtered[g]) {
            lowPassApplied[g] += (lowPass[g] - lowPassApplied[g]) * LowPassGlide;
            // From 1 towards 0 the value goes 0.75, 0.5625 and so on, never quite arriving, so a
            // small remainder is snapped to the target.
            if (std::abs(lowPass[g] - lowPassApplied[g]) < 1e-4f) lowPassApplied[g] = lowPass[g];
            filters[g].SetLowPass(LowPassHz(lowPassApplied[g]));
            filters[g].Process(bus, frames);
        }
        const float from = groupGain[g];
        const float to = DbToGain(groupDb[g]);
        for (int i = 0; i < frames; ++i) {
            // Going from 1 to 0 over 4 frames gives 1, 0.75, 0.5, 0.25; the next block starts at
            // 0, continuing the line.
            const float gain = from + (to - from) * slope * static_cast<float>(i);
            out[2 * i] += bus[2 * i] * gain;
            out[2 * i + 1] += bus[2 * i + 1] * gain;
        }
        groupGain[g] = to;
    }
    // The master level and the pause fade move together over the block.
    const float from = groupGain[0] * pauseGain;
    const float pauseTarget = paused ? 0.0f : 1.0f;
    const float to = DbToGain(groupDb[0]) * pauseTarget;
    pauseGain = pauseTarget;
    for (int i = 0; i < frames; ++i) {
        const float gain = from + (to - from) * slope * static_cast<float>(i);
        float l = out[2 * i] * gain;
        float r = out[2 * i + 1] * gain;
        // Peak limiter: instant attack, slow release, so a loud moment never clips.
        const float peak = std::max(std::abs(l), std::abs(r));
        // One gain serves both channels, which keeps the stereo balance. A peak of twice Ceiling
        // wants 0.5.
        const float wanted = peak > Ceiling ? Ceiling / peak : 1.0f;
        if (wanted < limiterGain)
            limiterGain = wanted;
        else
            limiterGain += (wanted - limiterGain) * LimiterRelease;
        out[2 * i] = l * limiterGain;
        out[2 * i + 1] = r * limiterGain;
    }
    // Stored without the pause factor, which pauseGain holds separately.
    groupGain[0] = DbToGain(groupDb[0]);
}

void MixerCore::Render(float* interleaved, int frames) {
    while (frames > 0) {
        // A bus holds one block, so longer requests are cut up; the last piece may be shorter.
        const int n = std::min(frames, BlockFrames);
        RenderBlock(interleaved, n);
        interleaved += 2 * n;
        frames -= n;
    }
}

// Moves time on without producing sound: voices advance, finished ones are freed, and ramps land
// on their targets, so the next Render does not fade from stale levels. While paused, voices stay
// put.
void MixerCore::Skip(int frames) {
    pauseGain = paused ? 0.0f : 1.0f;
    if (paused) return;
    for (Source& s : sources) {
        if (!s.open) continue;
        auto skip = [&](Voice& v, bool loop) {
            if (!v.clip) return;
            // A step of 2 over 480 output frames moves 960 clip frames.
            v.position += static_cast<double>(v.step) * frames;
            if (!loop && v.position >= static_cast<double>(v.clip->Frames())) v.clip = nullptr;
        };
        skip(s.main, s.loop);
        for (Voice& v : s.shots) skip(v, false);
        s.applied = s.volume;
    }
    for (std::size_t g = 0; g < groupGain.size(); ++g) {
        groupGain[g] = DbToGain(groupDb[g]);
        lowPassApplied[g] = lowPass[g];
    }
}

} // namespace engine
