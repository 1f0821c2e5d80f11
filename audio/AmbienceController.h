// AmbienceController: the wind loop on the ambience group, quieter and duller as the camera zooms out.
#pragma once
#include <string>

#include "core/AnimationCurve.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

class AmbienceController : public engine::Component {
public:
    engine::MixerGroup mixerGroup = engine::MixerGroup::Ambience;
    std::string lowPassName = "WindLowpass";
    float lowPassMin = 0.5f;
    float lowPassMax = 1.0f;
    std::string volumeName = "WindVolume";
    float volumeMin = -6.0f;
    float volumeMax = 0.0f;
    AnimationCurve distanceFalloff;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void SetWind(float zoomLevel);

private:
    engine::AudioSource* wind = nullptr;
};
