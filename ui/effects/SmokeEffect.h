// SmokeEffect: one soft smoke emitter over a building, on the map's particle system. Stopping it lets the
// puffs in the air fade out; then it hides and calls back, so its controller can take it again.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Vec.h"
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// Designer data: where a building type's chimneys are, as offsets from its tile's world position.
struct SmokeEmitterData {
    std::string buildingType;
    std::vector<Vec2> smokePositions;
};

class SmokeEffect : public engine::Component {
public:
    engine::ParticleSystem* particles = nullptr;
    std::function<void(SmokeEffect&)> callback;
    bool active = false;

    void OnCreate() override;
    void OnDestroy() override;

    // Shows the emitter and plays it; `finished` runs once its particles have stopped after a Stop.
    void StartEffect(std::function<void(SmokeEffect&)> finished);
    void StopEffect();

    // The emitter's look: soft grey puffs rising and widening.
    static void Configure(engine::ParticleSystem& system);

private:
    void OnStopped();
};
