// The session's entry point to the interface sounds; completed by the audio work.
#pragma once
#include <string>

#include "core/Event.h"

class AudioUI {
public:
    static void PlayPanelUp() { Played.Raise("panelUp"); }
    static void PlayPanelDown() { Played.Raise("panelDown"); }
    static void PlayButtonDown() { Played.Raise("buttonDown"); }
    static void PlaySelect() { Played.Raise("select"); }
    static void PlayDeselect() { Played.Raise("deselect"); }
    static void PlayExplore() { Played.Raise("explore"); }
    static void PlayChestOpen() { Played.Raise("chestOpen"); }
    static void PlayNotification() { Played.Raise("notification"); }
    static void PlayObjectiveComplete() { Played.Raise("objectiveComplete"); }
    static void PlayItem() { Played.Raise("item"); }
    static void PlayMap() { Played.Raise("map"); }
    // Raised with the sound's name each time one is asked for (until the mixer plays them).
    static inline Event<const std::string&> Played;
};
