// AudioUI: the eleven interface sounds, each played by one static operation.
#pragma once
#include <string>

#include "audio/SoundEffect.h"
#include "core/Event.h"
#include "engine/Component.h"

class AudioUI : public engine::Component {
public:
    SoundEffect buttonDown, panelUp, panelDown, select, deselect, explore, chestOpen, notification, objectiveComplete,
        item, map;

    void OnCreate() override;
    void OnDestroy() override;

    static void PlayButtonDown();
    static void PlayPanelUp();
    static void PlayPanelDown();
    static void PlaySelect();
    static void PlayDeselect();
    static void PlayExplore();
    static void PlayChestOpen();
    static void PlayNotification();
    static void PlayObjectiveComplete();
    static void PlayItem();
    static void PlayMap();

    // Raised with the field's name each time one is asked for (with or without a scene to play it).
    static inline Event<const std::string&> Played;

private:
    static void Play(SoundEffect AudioUI::*field, const char* name);
    static inline AudioUI* instance = nullptr;
};
