// The offline mixer's cost: six effects and four music tracks (and the wind) mixed at 48 kHz in the audio
// callback's block size. The budget is 3 % of one core: one second of sound in under 30 ms. And what making
// the sounds costs, synthesised or kept from an earlier start.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound/SoundCache.h"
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

namespace {
// Every sampled sound (effects and the wind) made by the synthesiser (0) or read back as an earlier start
// kept it in the persistent folder (1): what a sound costs the first time it plays.
void BM_SampledSoundsMadeOrKept(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skerry-bench-sound-" + std::to_string(::getpid()));
    std::vector<const sound::SoundEntry*> sampled;
    for (const std::string& name : sound::SoundCatalogue::Names())
        if (const sound::SoundEntry* entry = sound::SoundCatalogue::Find(name); entry->kind != sound::SoundKind::Music)
            sampled.push_back(entry);
    if (kept) {
        sound::SoundCache::Open(folder);
        for (const sound::SoundEntry* entry : sampled) {
            const auto clip = entry->make();
            const auto& samples = static_cast<const engine::SampleClip&>(*clip);
            sound::SoundCache::Add(entry->name, samples.Samples(), samples.Channels());
        }
    }
    for (auto _ : state)
        for (const sound::SoundEntry* entry : sampled) {
            if (kept)
                benchmark::DoNotOptimize(sound::SoundCache::Find(entry->name));
            else
                benchmark::DoNotOptimize(entry->make());
        }
    state.counters["sounds"] = static_cast<double>(sampled.size());
    sound::SoundCache::Close();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_SampledSoundsMadeOrKept)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
