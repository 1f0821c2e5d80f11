/*
 * Listens to building events and plays one randomly picked effect for each that names a building.
 * Removal draws on the deconstruct list; otherwise the building's own sounds come first and the
 * construct list is the fallback.
 */
#include "audio/AudioBuildingSoundEffects.h"

#include "audio/Audio.h"
#include "audio/AudioData.h"
#include "audio/AudioRandom.h"
#include "economy/Building.h"
#include "economy/Buildings.h"

namespace {
// The list must not be empty, as there would be no valid index; callers check this first. The
// reference points into the list.
template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(AudioRandom::Range(0, static_cast<int>(list.size())))];
}
} // namespace

void AudioBuildingSoundEffects::OnCreate() {
    const AudioDesign& design = AudioData::Design();
    // A list that was filled beforehand is kept, and the design's choices serve only as the
    // default.
    if (constructSoundEffects.empty())
        for (const SoundChoice& c : design.construct)
            constructSoundEffects.push_back(SoundEffect::Named(c.sound, c.volume, c.pitch));
    if (deconstructSoundEffects.empty())
        for (const SoundChoice& c : design.deconstruct)
            deconstructSoundEffects.push_back(SoundEffect::Named(c.sound, c.volume, c.pitch));
    Buildings::BuildingEvent.Add(this, [this](const BuildingEventArgs& args) { OnBuildingEvent(args); });
}

// The handler captures this, so it has to be removed before the component goes away.
void AudioBuildingSoundEffects::OnDestroy() { Buildings::BuildingEvent.Remove(this); }

void AudioBuildingSoundEffects::OnBuildingEvent(const BuildingEventArgs& args) {
    if (!args.TriggeringBuilding) return;
    if (args.IsRemoved) {
        if (!deconstructSoundEffects.empty()) Audio::PlayEffect(Pick(deconstructSoundEffects));
        return;
    }
    const Building::Data* data = args.TriggeringBuilding->Properties();
    if (data && !data->soundEffects.empty()) {
        Audio::PlayEffect(Pick(data->soundEffects));
        return;
    }
    if (!constructSoundEffects.empty()) Audio::PlayEffect(Pick(constructSoundEffects));
}
