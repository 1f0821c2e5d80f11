// A particle system in world space (building smoke, sparkles), drawn over the map and the sprites:
// particles emitted at the object's position,
// moving, growing and fading over their life; Stopped is raised once after emission has ended and the
// last particle has died.
#pragma once
#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };

    Sprite sprite{};
    bool playOnCreate = true;
    bool looping = true;
    float duration = 5.0f;      // seconds of emission for a system that does not loop
    float emissionRate = 10.0f; // particles per second
    int burst = 0;              // particles at once when it starts playing
    int maxParticles = 100;
    float lifetimeMin = 1.0f, lifetimeMax = 2.0f;
    float speedMin = 0.2f, speedMax = 0.5f;
    float direction = 90.0f; // degrees, counter-clockwise from +x; up
    float spread = 20.0f;    // degrees either side
    Vec3 gravity{0.0f, 0.0f, 0.0f};
    float startSize = 1.0f, endSize = 1.5f; // times the sprite's size
    Color startColor = Color::White();
    Color endColor{255, 255, 255, 0};
    float spinMax = 0.0f; // degrees per second, either way

    Event<> Stopped;

    void Play();
    // Ends emission; the living particles fade out, then Stopped is raised.
    void Stop();
    // Removes every particle at once (no Stopped).
    void Clear();
    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Size factor and colour of a particle now.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void OnCreate() override;
    void Update() override;

private:
    void Emit(int count);
    float Random(float lo, float hi);
    std::uint32_t random = 0x9e3779b9u;
    std::vector<Particle> particles;
    bool emitting = false;
    bool pendingPlay = false;
    bool stopReported = true;
    float emitted = 0.0f; // fractional particles owed
    float playedFor = 0.0f;
};

} // namespace engine
