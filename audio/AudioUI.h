// The session's entry point to the interface sounds; completed by the audio work.
#pragma once
#include <string>

#include "core/Event.h"

class AudioUI {
public:
    static void PlayPanelUp() { Played.Raise("panelUp"); }
    static void PlayPanelDown() { Played.Raise("panelDown"); }
    // Raised with the sound's name each time one is asked for (until the mixer plays them).
    static inline Event<const std::string&> Played;
};
