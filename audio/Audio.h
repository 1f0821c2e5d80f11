// Audio: the session's entry point to playing sound effects and music by name; completed by the audio work.
#pragma once
#include <string>

#include "core/Event.h"

class Audio {
  public:
    static void PlayEffect(const std::string& sound) { EffectPlayed.Raise(sound); }
    // Raised with the effect's name each time one is asked for (until the mixer plays them).
    static inline Event<const std::string&> EffectPlayed;
};
