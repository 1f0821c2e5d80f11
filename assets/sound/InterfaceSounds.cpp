// The eleven interface sounds: short, soft and high, on the notes of D major.
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
// A D6 marimba note gives the button its pitch, and 25 ms of noise gives it the edge of a click.
Buffer ButtonDown() {
    Buffer b;
    AddNote(b, MarimbaTimbre, 0.0f, 86, 0.22f, 0.5f, 0.05f, 0.002f);
    NoiseBurst click;
    click.length = 0.025f;
    click.amplitude = 0.15f;
    click.decay = 0.006f;
    click.hz = 3200.0f;
    click.q = 1.5f;
    click.seed = 11;
    AddNoise(b, click);
    Normalise(b, 0.32f);
    return b;
}

// Both directions share one recipe. Up sweeps the noise from 700 to 2400 Hz and lands on A5; down
// swaps the ends of the sweep and lands on the lower D5. The note waits 0.06 s, so that the swoosh
// is heard first.
Buffer PanelMove(bool up) {
    Buffer b;
    AddSwoosh(b, 0.0f, 0.26f, up ? 700.0f : 2400.0f, up ? 2400.0f : 700.0f, 0.6f, up ? 21u : 22u);
    AddNote(b, PluckTimbre, 0.06f, up ? 81 : 74, 0.4f, 0.35f, 0.12f, 0.01f);
    Normalise(b, 0.28f);
    return b;
}

// D5 then A5, a rising fifth 75 ms apart. Deselect answers with a falling pair, A5 to E5, at a
// lower level, so the two can be told apart by direction alone.
Buffer Select() {
    Buffer b;
    AddNote(b, PluckTimbre, 0.0f, 74, 0.45f, 0.5f, 0.14f);
    AddNote(b, PluckTimbre, 0.075f, 81, 0.5f, 0.5f, 0.16f);
    Normalise(b, 0.38f);
    return b;
}

Buffer Deselect() {
    Buffer b;
    AddNote(b, PluckTimbre, 0.0f, 81, 0.4f, 0.45f, 0.1f);
    AddNote(b, PluckTimbre, 0.07f, 76, 0.45f, 0.45f, 0.12f);
    Normalise(b, 0.3f);
    return b;
}

Buffer Explore() {
    Buffer b;
    AddSwoosh(b, 0.0f, 0.55f, 400.0f, 3000.0f, 0.5f, 31);
    // The four notes start at 0.08, 0.14, 0.2 and 0.26 s, all inside the 0.55 s swoosh, which
    // carries on behind them.
    AddArpeggio(b, BellTimbre, 0.08f, 0.06f, {74, 78, 81, 86}, 0.7f, 0.35f, 0.25f);
    Normalise(b, 0.42f);
    return b;
}

// Three stages placed by hand on one time line: the creak from 0 to 0.32 s, the lid at 0.3 s, just
// before the creak ends, and the sparkle from 0.36 to 0.57 s, one note each 0.07 s. Changing the
// creak's length means moving the later two as well.
Buffer ChestOpen() {
    Buffer b;
    Tone creak;
    creak.hz = 170.0f;
    creak.length = 0.32f;
    creak.amplitude = 0.25f;
    creak.attack = 0.05f;
    creak.decay = 0.0f;
    creak.release = 0.08f;
    creak.glide = 1.7f;
    creak.vibrato = 0.05f;
    AddPartials(b, creak, {{1.0f, 1.0f, 1.0f}, {2.0f, 0.4f, 1.0f}, {3.0f, 0.2f, 1.0f}});
    AddNote(b, MarimbaTimbre, 0.3f, 45, 0.3f, 0.6f, 0.07f, 0.003f);               // the lid lands
    AddArpeggio(b, BellTimbre, 0.36f, 0.07f, {86, 90, 93, 98}, 0.9f, 0.3f, 0.3f); // sparkle
    Normalise(b, 0.45f);
    return b;
}

// Both bells start together, A5 with a softer D6 above it, so they are heard as one chime and not
// as a tune.
Buffer Notification() {
    Buffer b;
    AddNote(b, BellTimbre, 0.0f, 81, 1.2f, 0.4f, 0.45f, 0.01f);
    AddNote(b, BellTimbre, 0.0f, 86, 1.2f, 0.3f, 0.4f, 0.01f);
    Normalise(b, 0.34f);
    return b;
}

Buffer ObjectiveComplete() {
    Buffer b;
    AddArpeggio(b, PluckTimbre, 0.0f, 0.1f, {74, 78, 81}, 0.5f, 0.4f, 0.15f);
    // The arpeggio plays at 0, 0.1 and 0.2 s, so the chord at 0.3 s falls on the next step of the
    // same beat. If the step changes, this start and the bell's below must follow. The chord
    // repeats the arpeggio's three notes, and the bell adds the D6 on top.
    for (float m : {74.0f, 78.0f, 81.0f}) AddNote(b, PluckTimbre, 0.3f, m, 1.1f, 0.25f, 0.4f, 0.008f);
    AddNote(b, BellTimbre, 0.3f, 86, 1.2f, 0.35f, 0.45f, 0.008f);
    Normalise(b, 0.48f);
    return b;
}

Buffer Item() {
    Buffer b;
    Tone pop;
    pop.hz = 520.0f;
    pop.length = 0.12f;
    pop.amplitude = 0.4f;
    pop.attack = 0.004f;
    pop.decay = 0.05f;
    pop.glide = 2.0f;
    AddTone(b, pop);
    // The bell enters at 0.05 s, while the 0.12 s pop still sounds, which ties the two into one
    // event.
    AddNote(b, BellTimbre, 0.05f, 93, 0.5f, 0.3f, 0.15f);
    Normalise(b, 0.38f);
    return b;
}

// The three rustles lie end to end, at 0, 0.09 and 0.18 s, each brighter than the last: 3000,
// 3400, 3800 Hz. The bells, D4 and A4, enter at 0.22 s during the last one.
Buffer Map() {
    Buffer b;
    for (int i = 0; i < 3; ++i) {
        NoiseBurst rustle;
        rustle.start = 0.09f * i;
        rustle.length = 0.09f;
        rustle.amplitude = 0.4f;
        rustle.attack = 0.015f;
        rustle.decay = 0.03f;
        rustle.hz = 3000.0f + 400.0f * i;
        rustle.q = 0.8f;
        rustle.seed = 41u + static_cast<std::uint32_t>(i);
        AddNoise(b, rustle);
    }
    AddNote(b, BellTimbre, 0.22f, 62, 0.9f, 0.35f, 0.35f, 0.01f);
    AddNote(b, BellTimbre, 0.22f, 69, 0.9f, 0.25f, 0.3f, 0.01f);
    Normalise(b, 0.38f);
    return b;
}

// Takes a plain function pointer, so a recipe may be a function or a lambda without captures, as
// for PanelMove, which needs its argument fixed first. The recipe runs only when make is called.
SoundEntry Effect(std::string name, Buffer (*make)()) {
    return SoundEntry{std::move(name), SoundKind::Effect, [make] { return MakeClip(make()); }};
}
} // namespace

void AddInterfaceSounds(std::vector<SoundEntry>& entries) {
    entries.push_back(Effect("buttonDown", ButtonDown));
    entries.push_back(Effect("panelUp", [] { return PanelMove(true); }));
    entries.push_back(Effect("panelDown", [] { return PanelMove(false); }));
    entries.push_back(Effect("select", Select));
    entries.push_back(Effect("deselect", Deselect));
    entries.push_back(Effect("explore", Explore));
    entries.push_back(Effect("chestOpen", ChestOpen));
    entries.push_back(Effect("notification", Notification));
    entries.push_back(Effect("objectiveComplete", ObjectiveComplete));
    entries.push_back(Effect("item", Item));
    entries.push_back(Effect("map", Map));
}

} // namespace sound
