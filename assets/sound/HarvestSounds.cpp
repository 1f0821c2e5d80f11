// Harvest sounds, two of each kind: grass rustles, water bloops, rock knocks, wood chops.
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
// Variant 0 has two swishes, variant 1 three. They start 0.08 s apart but last 0.14 s, so
// neighbours overlap and blend into one rustle. Each is softer and lower than the one before:
// variant 1 goes 2850, 2550, 2250 Hz at amplitudes 0.5, 0.4, 0.3. More than five swishes would
// bring the amplitude to zero and below.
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

// Two bloops a fifth apart, 280 then 420 Hz or 340 then 510 Hz, with a soft splash of noise mixed
// in. The second starts at 0.09 s, before the first has ended at 0.14 s.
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
    // Normalise comes after both layers are mixed, so the level applies to the whole sound and the
    // amplitudes above only set the balance between bloops and splash.
    Normalise(b, 0.38f);
    return b;
}

// Two knocks 0.11 s apart, the second about a whole tone lower: 660 Hz then about 587 Hz for
// variant 0, 740 Hz then about 659 Hz for variant 1. The first tone lasts 0.2 s and so rings on
// under the second. The partials at 2.32 and 3.87 times the pitch are not whole multiples, which
// gives the hard clink of a struck solid.
Buffer Rock(int variant) {
    Buffer b;
    for (int i = 0; i < 2; ++i) {
        AddStrike(b, 0.11f * i,
                  {.length = 0.06f,
                   .amplitude = 0.45f,
                   .attack = 0.0025f,
                   .decay = 0.012f,
                   .hz = 2600.0f + 300.0f * variant,
                   .q = 2.5f,
                   .seed = 700u + static_cast<std::uint32_t>(variant * 10 + i)},
                  {.hz = (variant == 0 ? 660.0f : 740.0f) * (i == 0 ? 1.0f : 0.89f),
                   .length = 0.2f,
                   .amplitude = 0.4f,
                   .attack = 0.0025f,
                   .decay = 0.035f},
                  {{1.0f, 1.0f, 1.0f}, {2.32f, 0.5f, 0.6f}, {3.87f, 0.25f, 0.4f}});
    }
    Normalise(b, 0.4f);
    return b;
}

// A single strike. The variants differ only in the tone, 180 or 205 Hz, and in the noise seed; the
// partials follow the tone, so for 180 Hz they lie at 486 and 918 Hz.
Buffer Chop(int variant) {
    Buffer b;
    // The axe's bite and the trunk's thunk.
    AddStrike(b, 0.0f,
              {.length = 0.06f,
               .amplitude = 0.5f,
               .attack = 0.0025f,
               .decay = 0.02f,
               .hz = 1300.0f,
               .q = 1.4f,
               .seed = 800u + static_cast<std::uint32_t>(variant)},
              {.hz = variant == 0 ? 180.0f : 205.0f,
               .length = 0.3f,
               .amplitude = 0.6f,
               .attack = 0.002f,
               .decay = 0.07f,
               .glide = 0.8f},
              {{1.0f, 1.0f, 1.0f}, {2.7f, 0.35f, 0.4f}, {5.1f, 0.12f, 0.2f}});
    Normalise(b, 0.45f);
    return b;
}
} // namespace

void AddHarvestSounds(std::vector<SoundEntry>& entries) {
    // Each pass adds one sound of every kind, so the entries run grass1, water1, rock1, chop1,
    // then grass2 and so on. Nothing is synthesised here: the lambdas keep a copy of i, and the
    // work waits until make is called.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        entries.push_back({"harvest_grass" + n, SoundKind::Effect, [i] { return MakeClip(Grass(i)); }});
        entries.push_back({"harvest_water" + n, SoundKind::Effect, [i] { return MakeClip(Water(i)); }});
        entries.push_back({"harvest_rock" + n, SoundKind::Effect, [i] { return MakeClip(Rock(i)); }});
        entries.push_back({"harvest_chop" + n, SoundKind::Effect, [i] { return MakeClip(Chop(i)); }});
    }
}

} // namespace sound
