/*
 * Fills the interface sound slots from the designer data and plays them on request. Each public
 * call names its slot and passes through Play, which raises the event and then plays the sound if
 * an instance is registered.
 */
#include "audio/AudioUI.h"

#include "audio/Audio.h"
#include "audio/AudioData.h"

void AudioUI::OnCreate() {
    instance = this;
    const auto& sounds = AudioData::Design().interfaceSounds;
    // This list is matched by position with InterfaceFields, so both need the same order and
    // length: a swapped pair would exchange two sounds, and an extra name would read past the
    // array.
    SoundEffect AudioUI::*fields[] = {&AudioUI::buttonDown, &AudioUI::panelUp,      &AudioUI::panelDown,
                                      &AudioUI::select,     &AudioUI::deselect,     &AudioUI::explore,
                                      &AudioUI::chestOpen,  &AudioUI::notification, &AudioUI::objectiveComplete,
                                      &AudioUI::item,       &AudioUI::map};
    const auto& names = AudioData::InterfaceFields();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The map's at throws when a field name has no entry.
        const SoundChoice& choice = sounds.at(names[i]);
        this->*fields[i] = SoundEffect::Named(choice.sound, choice.volume, choice.pitch);
    }
}

void AudioUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A pointer to member names a slot without needing an object, so it is resolved only once the
// instance is known to exist.
void AudioUI::Play(SoundEffect AudioUI::*field, const char* name) {
    Played.Raise(name);
    if (instance) Audio::PlayEffect(instance->*field);
}

void AudioUI::PlayButtonDown() { Play(&AudioUI::buttonDown, "buttonDown"); }
void AudioUI::PlayPanelUp() { Play(&AudioUI::panelUp, "panelUp"); }
void AudioUI::PlayPanelDown() { Play(&AudioUI::panelDown, "panelDown"); }
void AudioUI::PlaySelect() { Play(&AudioUI::select, "select"); }
void AudioUI::PlayDeselect() { Play(&AudioUI::deselect, "deselect"); }
void AudioUI::PlayExplore() { Play(&AudioUI::explore, "explore"); }
void AudioUI::PlayChestOpen() { Play(&AudioUI::chestOpen, "chestOpen"); }
void AudioUI::PlayNotification() { Play(&AudioUI::notification, "notification"); }
void AudioUI::PlayObjectiveComplete() { Play(&AudioUI::objectiveComplete, "objectiveComplete"); }
void AudioUI::PlayItem() { Play(&AudioUI::item, "item"); }
void AudioUI::PlayMap() { Play(&AudioUI::map, "map"); }
