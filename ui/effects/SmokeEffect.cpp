/*
 * Drives one particle system as a reusable smoke emitter. StartEffect shows and plays it,
 * StopEffect only asks the system to stop, and the system's Stopped event then leads to OnStopped,
 * which hides the object and calls back. Until then the effect still counts as active.
 */
#include "ui/effects/SmokeEffect.h"

#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "ui/effects/EffectArt.h"

void SmokeEffect::Configure(engine::ParticleSystem& system) {
    system.sprite.texture = EffectArt::SmokePuff();
    system.sprite.pixelsPerUnit = static_cast<float>(EffectArt::SmokePuffSize) / 0.2f;
    system.playOnCreate = false;
    system.looping = true;
    // At 3.5 puffs a second living up to 3 s, about 11 are in the air, well under the limit of 24.
    system.emissionRate = 3.5f;
    system.maxParticles = 24;
    system.lifetimeMin = 2.0f;
    system.lifetimeMax = 3.0f;
    system.speedMin = 0.1f;
    system.speedMax = 0.16f;
    system.direction = 90.0f;
    system.spread = 12.0f;
    system.gravity = {0.03f, 0.0f, 0.0f}; // a light breeze
    system.startSize = 0.7f;
    system.endSize = 2.6f;
    system.startColor = {240, 240, 244, 225};
    system.endColor = {210, 212, 218, 0};
    system.spinMax = 25.0f;
}

void SmokeEffect::OnCreate() {
    if (!particles) particles = Object().GetComponent<engine::ParticleSystem>();
    if (particles) particles->Stopped.Add(this, [this] { OnStopped(); });
}

void SmokeEffect::OnDestroy() {
    if (particles) particles->Stopped.RemoveAll(this);
}

void SmokeEffect::StartEffect(std::function<void(SmokeEffect&)> finished) {
    callback = std::move(finished);
    Object().SetActive(true);
    active = true;
    if (particles) particles->Play();
}

void SmokeEffect::StopEffect() {
    if (particles) particles->Stop();
}

void SmokeEffect::OnStopped() {
    // Started again while the last puffs faded: it stays in use.
    if (particles && particles->IsEmitting()) return;
    Object().SetActive(false);
    // Cleared before the callback, since the controller reads the flag there to decide on reuse.
    active = false;
    if (callback) callback(*this);
}
