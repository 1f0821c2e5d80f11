/*
 * Update first moves and ages the living particles and erases the expired ones, then emits what
 * the rate owes, so rate-emitted particles keep age zero until the next Update. Play restarts the
 * emission clock without removing living particles. Stop only ends emission; a later Update raises
 * Stopped once the list is empty.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::OnCreate() {
    particles.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    // Played on the first update, so settings made after adding the component count.
    pendingPlay = playOnCreate;
}

void ParticleSystem::Play() {
    // Cancels the deferred start, so a Play made before the first Update does not fire the burst
    // twice.
    pendingPlay = false;
    emitting = true;
    stopReported = false;
    playedFor = 0.0f;
    emitted = 0.0f;
    Emit(burst);
}

void ParticleSystem::Stop() { emitting = false; }

void ParticleSystem::Clear() {
    particles.clear();
    emitting = false;
    stopReported = true;
}

float ParticleSystem::Random(float lo, float hi) {
    // Its own generator (xorshift): particles never take draws from the game's random source.
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to just under 1.
    return lo + (hi - lo) * static_cast<float>(random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = Attached() ? Object().transform.position : Vec3{};
    // Particles over the cap are dropped, not owed: Update has already subtracted them.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        const float angle = (direction + Random(-spread, spread)) * 3.14159265f / 180.0f;
        const float speed = Random(speedMin, speedMax);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        // The floor keeps the age / lifetime divisions in SizeOf and ColorOf away from zero.
        p.lifetime = std::max(0.01f, Random(lifetimeMin, lifetimeMax));
        p.spin = spinMax > 0 ? Random(-spinMax, spinMax) : 0.0f;
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (pendingPlay) {
        pendingPlay = false;
        Play();
    }
    const float dt = Time::DeltaTime();
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) {
        playedFor += dt;
        emitted += emissionRate * dt;
        // Whole particles leave, the fraction stays: at 10 per second and 0.0625 s frames, 0.625
        // emits none, then 1.25 emits one and keeps 0.25.
        const int count = static_cast<int>(emitted);
        emitted -= static_cast<float>(count);
        Emit(count);
        if (!looping && playedFor >= duration) emitting = false;
    }
    if (!emitting && particles.empty() && !stopReported) {
        // Set before raising, so a handler that calls Play keeps its own reset of the flag.
        stopReported = true;
        Stopped.Raise();
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
    };
    return {mix(startColor.r, endColor.r), mix(startColor.g, endColor.g), mix(startColor.b, endColor.b),
            mix(startColor.a, endColor.a)};
}

} // namespace engine
