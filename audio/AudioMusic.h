// AudioMusic: the session's entry point to the music tracks; completed by the audio work.
#pragma once
#include <string>

#include "core/Event.h"

class AudioMusic {
  public:
    static void PlayVictoryMusic() { Played.Raise("victory"); }
    // Raised with the track's name each time one is asked for (until the mixer plays them).
    static inline Event<const std::string&> Played;
};
