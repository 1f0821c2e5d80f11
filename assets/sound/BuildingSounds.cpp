// Building sounds: hammer knocks for construction (a set of three), crumbling for removal (a set of two),
// and "build", the buildings' own sound, knocks that end on a rising chime.
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
void Knock(Buffer& b, float start, float hz, std::uint32_t seed) {
    NoiseBurst hit;
    hit.start = start;
    hit.length = 0.07f;
    hit.amplitude = 0.5f;
    hit.attack = 0.003f;
    hit.decay = 0.015f;
    hit.hz = 1800.0f;
    hit.q = 1.8f;
    hit.seed = seed;
    AddNoise(b, hit);
    Tone wood;
    wood.start = start;
    wood.hz = hz;
    wood.length = 0.18f;
    wood.amplitude = 0.55f;
    wood.attack = 0.003f;
    wood.decay = 0.045f;
    wood.glide = 0.85f;
    AddPartials(b, wood, {{1.0f, 1.0f, 1.0f}, {2.6f, 0.4f, 0.5f}});
}

Buffer Construct(int variant) {
    Buffer b;
    const float pitches[3][3] = {{220.0f, 247.0f, 220.0f}, {196.0f, 220.0f, 247.0f}, {247.0f, 220.0f, 196.0f}};
    const int knocks = variant == 1 ? 2 : 3;
    for (int i = 0; i < knocks; ++i)
        Knock(b, 0.15f * i, pitches[variant][i], 100u + static_cast<std::uint32_t>(variant * 10 + i));
    Normalise(b, 0.45f);
    return b;
}

Buffer Deconstruct(int variant) {
    Buffer b;
    NoiseBurst rumble;
    rumble.length = 0.7f;
    rumble.amplitude = 0.6f;
    rumble.attack = 0.01f;
    rumble.decay = 0.22f;
    rumble.hz = 320.0f;
    rumble.q = 0.7f;
    rumble.glide = 0.6f;
    rumble.seed = 200u + static_cast<std::uint32_t>(variant);
    AddNoise(b, rumble);
    Tone fall;
    fall.hz = variant == 0 ? 165.0f : 147.0f;
    fall.length = 0.5f;
    fall.amplitude = 0.4f;
    fall.attack = 0.005f;
    fall.decay = 0.18f;
    fall.glide = 0.5f;
    AddTone(b, fall);
    Noise pick(300u + static_cast<std::uint32_t>(variant));
    for (int i = 0; i < 6; ++i) {
        NoiseBurst debris;
        debris.start = 0.12f + 0.45f * (0.5f + 0.5f * pick.White());
        debris.length = 0.04f;
        debris.amplitude = 0.18f;
        debris.attack = 0.0025f;
        debris.decay = 0.01f;
        debris.hz = 2200.0f + 800.0f * pick.White();
        debris.q = 2.0f;
        debris.seed = 310u + static_cast<std::uint32_t>(i);
        AddNoise(b, debris);
    }
    Normalise(b, 0.45f);
    return b;
}

Buffer Build() {
    Buffer b;
    Knock(b, 0.0f, 220.0f, 401);
    Knock(b, 0.14f, 247.0f, 402);
    const float chime[] = {74, 81, 86};
    for (int i = 0; i < 3; ++i) AddNote(b, BellTimbre, 0.3f + 0.08f * i, chime[i], 0.8f, 0.3f, 0.28f);
    Normalise(b, 0.45f);
    return b;
}
} // namespace

void AddBuildingSounds(std::vector<SoundEntry>& entries) {
    for (int i = 0; i < 3; ++i)
        entries.push_back(
            {"construct" + std::to_string(i + 1), SoundKind::Effect, [i] { return MakeClip(Construct(i)); }});
    for (int i = 0; i < 2; ++i)
        entries.push_back(
            {"deconstruct" + std::to_string(i + 1), SoundKind::Effect, [i] { return MakeClip(Deconstruct(i)); }});
    entries.push_back({"build", SoundKind::Effect, [] { return MakeClip(Build()); }});
}

} // namespace sound
