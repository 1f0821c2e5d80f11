// AudioBuildingSoundEffects: a sound for every building built or removed.
#pragma once
#include <vector>

#include "audio/SoundEffect.h"
#include "engine/Component.h"

struct BuildingEventArgs;

class AudioBuildingSoundEffects : public engine::Component {
public:
    std::vector<SoundEffect> constructSoundEffects;
    std::vector<SoundEffect> deconstructSoundEffects;

    void OnCreate() override;
    void OnDestroy() override;
    void OnBuildingEvent(const BuildingEventArgs& args);
};
