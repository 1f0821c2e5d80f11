// Building sounds: hammer knocks for construction (a set of three), crumbling for removal (a set of two),
// and "build", the buildings' own sound, knocks that end on a rising chime.
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
// Mixes one hammer blow at start: a click of filtered noise around 1800 Hz under a short tone at
// hz. The partial at 2.6 times hz is not a whole multiple, so the tone sounds like struck wood and
// not like a musical note. At 220 Hz it lies at 572 Hz.
void Knock(Buffer& b, float start, float hz, std::uint32_t seed) {
    AddStrike(
        b, start,
        {.length = 0.07f, .amplitude = 0.5f, .attack = 0.003f, .decay = 0.015f, .hz = 1800.0f, .q = 1.8f, .seed = seed},
        {.hz = hz, .length = 0.18f, .amplitude = 0.55f, .attack = 0.003f, .decay = 0.045f, .glide = 0.85f},
        {{1.0f, 1.0f, 1.0f}, {2.6f, 0.4f, 0.5f}});
}

// variant indexes the pitch table directly, so it must be 0 to 2. Knocks fall 0.15 s apart:
// variant 0 plays 220, 247 and 220 Hz at 0, 0.15 and 0.3 s, while variant 1 stops after 196 and
// 220 Hz. The seeds, 100 to 102, 110 to 111 and 120 to 122, give each knock its own noise.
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
    // The rumble of the fall and the low tone of the ground taking it.
    AddStrike(b, 0.0f,
              {.length = 0.7f,
               .amplitude = 0.6f,
               .attack = 0.01f,
               .decay = 0.22f,
               .hz = 320.0f,
               .q = 0.7f,
               .glide = 0.6f,
               .seed = 200u + static_cast<std::uint32_t>(variant)},
              {.hz = variant == 0 ? 165.0f : 147.0f,
               .length = 0.5f,
               .amplitude = 0.4f,
               .attack = 0.005f,
               .decay = 0.18f,
               .glide = 0.5f});
    // One seeded generator places and tunes the debris, so a variant comes out the same each time
    // it is made. The start is drawn before the pitch in each pass; swapping the draws would
    // change the sound.
    Noise pick(300u + static_cast<std::uint32_t>(variant));
    for (int i = 0; i < 6; ++i) {
        NoiseBurst debris;
        // White() runs from -1 to 1, so a grain starts between 0.12 and 0.57 s and ends by 0.61 s,
        // while the 0.7 s rumble still lasts. A draw of 0 gives 0.345 s.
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
    // The chime starts after the second knock, with D5, A5 and D6 at 0.3, 0.38 and 0.46 s.
    AddArpeggio(b, BellTimbre, 0.3f, 0.08f, {74, 81, 86}, 0.8f, 0.3f, 0.28f);
    Normalise(b, 0.45f);
    return b;
}
} // namespace

void AddBuildingSounds(std::vector<SoundEntry>& entries) {
    // Names count from 1 and variants from 0, so "construct1" plays Construct(0). The lambda must
    // copy i, as it runs long after the loop has ended.
    for (int i = 0; i < 3; ++i)
        entries.push_back(
            {"construct" + std::to_string(i + 1), SoundKind::Effect, [i] { return MakeClip(Construct(i)); }});
    for (int i = 0; i < 2; ++i)
        entries.push_back(
            {"deconstruct" + std::to_string(i + 1), SoundKind::Effect, [i] { return MakeClip(Deconstruct(i)); }});
    entries.push_back({"build", SoundKind::Effect, [] { return MakeClip(Build()); }});
}

} // namespace sound
