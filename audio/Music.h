// Music: a track (a sound effect with beat values, carried for the designers and not used by any behaviour).
#pragma once
#include "audio/SoundEffect.h"

struct Music : SoundEffect {
    std::int32_t beatsPerMinute = 0;
    std::int32_t beatsPerMeasure = 4;

    std::int32_t BeatsPerMinute() const { return beatsPerMinute; }
    std::int32_t BeatsPerMeasure() const { return beatsPerMeasure; }

    static Music Named(const std::string& name, float volume = 1.0f, float pitch = 1.0f);
};
