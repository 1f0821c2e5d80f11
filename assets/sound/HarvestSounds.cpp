// Harvest sounds, two of each kind: grass rustles, water bloops, rock knocks, wood chops.
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
Buffer Grass(int variant) {
    Buffer b;
    for (int i = 0; i < 2 + variant; ++i) {
        NoiseBurst swish;
        swish.start = 0.08f * i;
        swish.length = 0.14f;
        swish.amplitude = 0.5f - 0.1f * i;
        swish.attack = 0.03f;
        swish.decay = 0.05f;
        swish.hz = 2600.0f - 300.0f * i + 250.0f * variant;
        swish.q = 0.9f;
        swish.top = 2.2f;
        swish.glide = 0.8f;
        swish.seed = 500u + static_cast<std::uint32_t>(variant * 10 + i);
        AddNoise(b, swish);
    }
    Normalise(b, 0.32f);
    return b;
}

Buffer Water(int variant) {
    Buffer b;
    const float first = variant == 0 ? 280.0f : 340.0f;
    for (int i = 0; i < 2; ++i) {
        Tone bloop;
        bloop.start = 0.09f * i;
        bloop.hz = first * (i == 0 ? 1.0f : 1.5f);
        bloop.length = 0.14f;
        bloop.amplitude = 0.5f - 0.15f * i;
        bloop.attack = 0.004f;
        bloop.decay = 0.045f;
        bloop.glide = 2.4f;
        AddTone(b, bloop);
    }
    NoiseBurst splash;
    splash.length = 0.25f;
    splash.amplitude = 0.18f;
    splash.attack = 0.01f;
    splash.decay = 0.07f;
    splash.hz = 2600.0f;
    splash.q = 0.9f;
    splash.seed = 600u + static_cast<std::uint32_t>(variant);
    AddNoise(b, splash);
    Normalise(b, 0.38f);
    return b;
}

Buffer Rock(int variant) {
    Buffer b;
    for (int i = 0; i < 2; ++i) {
        const float start = 0.11f * i;
        NoiseBurst hit;
        hit.start = start;
        hit.length = 0.06f;
        hit.amplitude = 0.45f;
        hit.attack = 0.0025f;
        hit.decay = 0.012f;
        hit.hz = 2600.0f + 300.0f * variant;
        hit.q = 2.5f;
        hit.seed = 700u + static_cast<std::uint32_t>(variant * 10 + i);
        AddNoise(b, hit);
        Tone stone;
        stone.start = start;
        stone.hz = (variant == 0 ? 660.0f : 740.0f) * (i == 0 ? 1.0f : 0.89f);
        stone.length = 0.2f;
        stone.amplitude = 0.4f;
        stone.attack = 0.0025f;
        stone.decay = 0.035f;
        AddPartials(b, stone, {{1.0f, 1.0f, 1.0f}, {2.32f, 0.5f, 0.6f}, {3.87f, 0.25f, 0.4f}});
    }
    Normalise(b, 0.4f);
    return b;
}

Buffer Chop(int variant) {
    Buffer b;
    NoiseBurst bite;
    bite.length = 0.06f;
    bite.amplitude = 0.5f;
    bite.attack = 0.0025f;
    bite.decay = 0.02f;
    bite.hz = 1300.0f;
    bite.q = 1.4f;
    bite.seed = 800u + static_cast<std::uint32_t>(variant);
    AddNoise(b, bite);
    Tone thunk;
    thunk.hz = variant == 0 ? 180.0f : 205.0f;
    thunk.length = 0.3f;
    thunk.amplitude = 0.6f;
    thunk.attack = 0.002f;
    thunk.decay = 0.07f;
    thunk.glide = 0.8f;
    AddPartials(b, thunk, {{1.0f, 1.0f, 1.0f}, {2.7f, 0.35f, 0.4f}, {5.1f, 0.12f, 0.2f}});
    Normalise(b, 0.45f);
    return b;
}
} // namespace

void AddHarvestSounds(std::vector<SoundEntry>& entries) {
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        entries.push_back({"harvest_grass" + n, SoundKind::Effect, [i] { return MakeClip(Grass(i)); }});
        entries.push_back({"harvest_water" + n, SoundKind::Effect, [i] { return MakeClip(Water(i)); }});
        entries.push_back({"harvest_rock" + n, SoundKind::Effect, [i] { return MakeClip(Rock(i)); }});
        entries.push_back({"harvest_chop" + n, SoundKind::Effect, [i] { return MakeClip(Chop(i)); }});
    }
}

} // namespace sound
