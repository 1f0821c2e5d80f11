// The offline mixer's cost: six effects and four music tracks (and the wind) mixed at 48 kHz in the audio
// callback's block size. The budget is 3 % of one core: one second of sound in under 30 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "assets/sound/SoundCatalogue.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace {
void BM_MixSixEffectsAndFourTracks(benchmark::State& state) {
    engine::AudioMixer::Reset();
    // Effects loop on their sources here so that all six sound for the whole measure.
    for (const char* name : {"objectiveComplete", "researchComplete", "chestOpen", "build", "explore", "map"}) {
        const int s = engine::AudioMixer::OpenSource(engine::MixerGroup::Effects, true);
        engine::AudioMixer::Play(s, sound::SoundCatalogue::Clip(name));
    }
    for (const char* name : {"ambient_tide", "ambient_drift", "ambient_shore", "music_victory"}) {
        const int s = engine::AudioMixer::OpenSource(engine::MixerGroup::Music, true);
        engine::AudioMixer::Play(s, sound::SoundCatalogue::Clip(name));
    }
    const int wind = engine::AudioMixer::OpenSource(engine::MixerGroup::Ambience, true);
    engine::AudioMixer::Play(wind, sound::SoundCatalogue::Clip("wind"));
    engine::AudioMixer::SetFloat("WindLowpass", 0.7f);
    constexpr int Block = 1024;
    std::vector<float> buffer(Block * 2);
    const int blocksPerSecond = engine::AudioClip::SampleRate / Block;
    for (auto _ : state) {
        for (int b = 0; b < blocksPerSecond; ++b) engine::AudioMixer::Render(buffer.data(), Block);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Seconds of sound mixed per second of work; the share of a core is 100 / this.
    state.counters["sound_seconds"] =
        benchmark::Counter(static_cast<double>(blocksPerSecond * Block) / engine::AudioClip::SampleRate,
                           benchmark::Counter::kIsIterationInvariantRate);
    engine::AudioMixer::Reset();
}
BENCHMARK(BM_MixSixEffectsAndFourTracks)->Unit(benchmark::kMillisecond);

// Making every sound and track of the catalogue, and the memory they hold from then on (budget: 16 MB).
void BM_MakeEverySound(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : sound::SoundCatalogue::Names())
            benchmark::DoNotOptimize(sound::SoundCatalogue::Clip(name));
    state.counters["resident_MB"] = static_cast<double>(sound::SoundCatalogue::ResidentBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MakeEverySound)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
