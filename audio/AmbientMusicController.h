// AmbientMusicController: starts the ambient rotation (once the tutorial is done) and changes the track
// every `ambienceInterval` seconds.
#pragma once
#include <memory>

#include "core/Timer.h"
#include "engine/Component.h"

class AmbientMusicController : public engine::Component {
public:
    float ambienceInterval = 140.0f;
    std::unique_ptr<Corvex::Timer> timer;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};
