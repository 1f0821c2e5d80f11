/*
 * Serves the game's sounds by name, making each one only when it is first asked for. A fixed list
 * holds the recipes and a map holds the finished clips; Clip looks in the map, then in the disk
 * cache, and synthesises only when both fail. Whatever it obtains goes into the map and stays
 * there, so later calls share the same clip.
 */
#include "assets/sound/SoundCatalogue.h"

#include <map>
#include <set>

#include "assets/sound/SoundCache.h"

namespace sound {

namespace {
// Built once, on first use, and constant afterwards, so the pointers that Find hands out stay
// valid.
const std::vector<SoundEntry>& Entries() {
    static const std::vector<SoundEntry> entries = [] {
        std::vector<SoundEntry> all;
        AddInterfaceSounds(all);
        AddBuildingSounds(all);
        AddHarvestSounds(all);
        AddResearchSounds(all);
        AddMusicTracks(all);
        AddWindSounds(all);
        return all;
    }();
    return entries;
}

// std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>& Made() {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    return made;
}
} // namespace

std::vector<std::string> SoundCatalogue::Names() {
    std::vector<std::string> names;
    for (const SoundEntry& e : Entries()) names.push_back(e.name);
    return names;
}

const SoundEntry* SoundCatalogue::Find(std::string_view name) {
    for (const SoundEntry& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundCatalogue::Clip(std::string_view name) {
    if (auto it = Made().find(name); it != Made().end()) return it->second;
    const SoundEntry* entry = Find(name);
    // Unknown names stop here, before the disk is read, and are not remembered.
    if (!entry) return nullptr;
    std::shared_ptr<const engine::AudioClip> clip;
    if (auto kept = SoundCache::Find(name)) {
        clip = std::make_shared<engine::SampleClip>(std::move(kept->samples), kept->channels);
    } else {
        clip = entry->make();
        // Sample clips are kept whole; a sequence clip's notes cost nothing to make (its instruments are kept
        // by their maker).
        if (const auto* samples = dynamic_cast<const engine::SampleClip*>(clip.get()))
            SoundCache::Add(name, samples->Samples(), samples->Channels());
    }
    Made().emplace(std::string(name), clip);
    return clip;
}

std::size_t SoundCatalogue::ResidentBytes() {
    std::size_t bytes = 0;
    // Tracks share their instrument waveforms, so each is counted once, by address, however many
    // tracks hold it.
    std::set<const std::vector<float>*> waveforms;
    for (const auto& [name, clip] : Made()) {
        bytes += clip->ResidentBytes();
        if (const auto* sequence = dynamic_cast<const engine::SequenceClip*>(clip.get()))
            for (const auto& wave : sequence->Instruments())
                if (waveforms.insert(wave.get()).second) bytes += wave->capacity() * sizeof(float);
    }
    return bytes;
}

} // namespace sound
