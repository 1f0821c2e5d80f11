// Every sound and track of the game by name, each synthesised on first use and kept from then on.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace sound {

enum class SoundKind { Effect, Music, Ambience };

struct SoundEntry {
    std::string name;
    SoundKind kind = SoundKind::Effect;
    std::function<std::shared_ptr<const engine::AudioClip>()> make;
    int beatsPerMinute = 0; // music only
    int beatsPerMeasure = 4;
};

class SoundCatalogue {
public:
    // Every name, in the order of the families (interface, buildings, harvest, research, music, ambience).
    static std::vector<std::string> Names();
    static const SoundEntry* Find(std::string_view name);
    // The clip of a name, made on first use; none for an unknown name.
    static std::shared_ptr<const engine::AudioClip> Clip(std::string_view name);
    // Memory held by the clips made so far, shared instrument waveforms counted once.
    static std::size_t ResidentBytes();
};

// The families, one file each.
void AddInterfaceSounds(std::vector<SoundEntry>& entries);
void AddBuildingSounds(std::vector<SoundEntry>& entries);
void AddHarvestSounds(std::vector<SoundEntry>& entries);
void AddResearchSounds(std::vector<SoundEntry>& entries);
void AddMusicTracks(std::vector<SoundEntry>& entries);
void AddWindSounds(std::vector<SoundEntry>& entries);

} // namespace sound
