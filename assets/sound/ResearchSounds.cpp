// The research-complete sound: a rising bell arpeggio over D major that settles into a shimmering chord.
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
Buffer ResearchComplete() {
    Buffer b;
    AddArpeggio(b, BellTimbre, 0.0f, 0.09f, {74, 78, 81, 86, 90}, 1.0f, 0.3f, 0.35f);
    for (float m : {62.0f, 69.0f, 74.0f, 78.0f}) {
        Tone pad;
        pad.start = 0.4f;
        pad.hz = NoteHz(m);
        pad.length = 1.5f;
        pad.amplitude = 0.12f;
        pad.attack = 0.2f;
        pad.decay = 0.7f;
        pad.release = 0.3f;
        pad.vibrato = 0.003f;
        AddPartials(b, pad, PluckTimbre);
    }
    Normalise(b, 0.48f);
    return b;
}
} // namespace

void AddResearchSounds(std::vector<SoundEntry>& entries) {
    entries.push_back({"researchComplete", SoundKind::Effect, [] { return MakeClip(ResearchComplete()); }});
}

} // namespace sound
