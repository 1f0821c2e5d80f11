// AudioResearchSoundEffects: the sound of a completed research.
#pragma once
#include "audio/SoundEffect.h"
#include "engine/Component.h"

class AudioResearchSoundEffects : public engine::Component {
public:
    SoundEffect researchCompleteSoundEffect;

    void OnCreate() override;
    void OnDestroy() override;
};
