// SoundEffect: a clip with its volume and pitch (designer data). Music: a track, with its beat values.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/AudioClip.h"

struct SoundEffect {
    std::string name; // the sound's name in the catalogue
    // A clip of its own; when none, the catalogue's clip of `name`, made when first played (not at start).
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;

    std::shared_ptr<const engine::AudioClip> Clip() const;
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }

    // The named sound of the catalogue (no clip for an unknown name).
    static SoundEffect Named(const std::string& name, float volume = 1.0f, float pitch = 1.0f);
};
