// The music: tutorial, victory and three ambient tracks, all in D major at 72 beats a minute, played on a
// few synthesised instruments (pad, pluck, bell, flute, bass). Each track is a list of notes over the shared
// instrument waveforms, so a minute of music costs only the instruments' memory.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/sound/SoundCache.h"
#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
constexpr int BeatsPerMinute = 72;
constexpr int BeatsPerBar = 4;
constexpr std::int64_t BeatFrames = engine::AudioClip::SampleRate * 60 / BeatsPerMinute; // 40000
constexpr std::int64_t BarFrames = BeatFrames * BeatsPerBar;
// The music's level against the effects: peaks near -4 dBFS at full volume, about -20 dBFS on average.
constexpr float TrackGain = 1.45f;

enum Instrument { Pad, Pluck, Bell, Flute, Bass, InstrumentCount };
// The MIDI note each waveform is recorded at.
constexpr float BaseNote[InstrumentCount] = {50, 62, 74, 74, 38};

Buffer Record(Instrument which) {
    Buffer b;
    Tone t;
    t.hz = NoteHz(BaseNote[which]);
    t.amplitude = 1.0f;
    switch (which) {
    case Pad:
        t.length = 8.5f;
        t.attack = 1.6f;
        t.decay = 0.0f;
        t.release = 2.8f;
        t.vibrato = 0.002f;
        for (float detune : {1.0035f, 1.0f / 1.0035f}) {
            Tone voice = t;
            voice.hz = t.hz * detune;
            std::vector<Partial> saw;
            for (int k = 1; k <= 8; ++k)
                saw.push_back({static_cast<float>(k), 1.0f / std::pow(static_cast<float>(k), 1.4f), 1.0f});
            AddPartials(b, voice, saw);
        }
        break;
    case Pluck:
        t.length = 2.5f;
        t.attack = 0.006f;
        t.decay = 0.7f;
        t.release = 0.4f;
        AddPartials(b, t, PluckTimbre);
        break;
    case Bell:
        t.length = 3.5f;
        t.attack = 0.005f;
        t.decay = 1.0f;
        t.release = 0.5f;
        AddPartials(b, t, BellTimbre);
        break;
    case Flute: {
        t.length = 2.2f;
        t.attack = 0.12f;
        t.decay = 1.8f;
        t.release = 0.5f;
        t.vibrato = 0.004f;
        AddPartials(b, t, {{1.0f, 1.0f, 1.0f}, {2.0f, 0.15f, 1.0f}, {3.0f, 0.06f, 1.0f}});
        NoiseBurst breath;
        breath.length = 2.2f;
        breath.amplitude = 0.6f;
        breath.attack = 0.1f;
        breath.decay = 0.5f;
        breath.release = 0.5f;
        breath.hz = t.hz * 2.0f;
        breath.q = 4.0f;
        breath.seed = 900;
        AddNoise(b, breath);
        break;
    }
    case Bass:
        t.length = 2.5f;
        t.attack = 0.015f;
        t.decay = 0.9f;
        t.release = 0.4f;
        AddPartials(b, t, {{1.0f, 1.0f, 1.0f}, {2.0f, 0.25f, 0.7f}, {3.0f, 0.08f, 0.5f}});
        break;
    default: break;
    }
    Normalise(b, 1.0f);
    SoftenEdges(b);
    return b;
}

constexpr const char* InstrumentName[InstrumentCount] = {"instrument_pad", "instrument_pluck", "instrument_bell",
                                                         "instrument_flute", "instrument_bass"};

// The waveform as kept by an earlier start, else recorded (and kept).
SequenceClip::Waveform KeptRecording(Instrument which) {
    if (auto kept = SoundCache::Find(InstrumentName[which]); kept && kept->channels == 1)
        return std::make_shared<const Buffer>(std::move(kept->samples));
    Buffer b = Record(which);
    SoundCache::Add(InstrumentName[which], b, 1);
    return std::make_shared<const Buffer>(std::move(b));
}

const std::vector<SequenceClip::Waveform>& Instruments() {
    static const std::vector<SequenceClip::Waveform> waves = [] {
        std::vector<SequenceClip::Waveform> all;
        for (int i = 0; i < InstrumentCount; ++i) all.push_back(KeptRecording(static_cast<Instrument>(i)));
        return all;
    }();
    return waves;
}

// The chords of D major used by the tracks, as pad voicings around D3, with their bass roots.
struct Chord {
    float pad[3];
    float root;
};
const Chord D{{50, 54, 57}, 38};
const Chord Bm{{47, 50, 54}, 35};
const Chord G{{47, 50, 55}, 43};
const Chord A{{49, 52, 57}, 45};
const Chord Em{{47, 52, 55}, 40};
const Chord Fsm{{49, 54, 57}, 42};

// The D major pentatonic scale from D4 to D6, for melodies.
const float Pentatonic[] = {62, 64, 66, 69, 71, 74, 76, 78, 81, 83, 86};

struct Style {
    std::uint32_t seed = 1;
    std::vector<Chord> progression; // one chord per two bars, repeated to fill the track
    int bars = 20;
    float padGain = 0.1f;
    float bassGain = 0.0f;
    float arpeggioChance = 0.0f; // per eighth note
    Instrument lead = Bell;
    float leadGain = 0.15f;
    float leadChance = 0.4f; // per beat
    int leadLow = 2;         // range in the pentatonic table
    int leadHigh = 9;
    bool leadEighths = false;
};

class Composer {
public:
    explicit Composer(std::uint32_t seed) : random(seed) {}
    float Random01() { return 0.5f + 0.5f * random.White(); }
    void Add(Instrument which, float midi, double beat, float gain, float pan) {
        const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        SequenceClip::Note note;
        note.instrument = which;
        note.start = static_cast<std::int64_t>(std::llround(beat * static_cast<double>(BeatFrames)));
        note.rate = std::pow(2.0f, (midi - BaseNote[which]) / 12.0f);
        note.gainLeft = TrackGain * gain * std::cos(angle);
        note.gainRight = TrackGain * gain * std::sin(angle);
        notes.push_back(note);
    }
    std::vector<SequenceClip::Note> notes;

private:
    Noise random;
};

std::shared_ptr<const engine::AudioClip> Compose(const Style& style) {
    Composer c(style.seed);
    int leadIndex = (style.leadLow + style.leadHigh) / 2;
    for (int bar = 0; bar < style.bars; ++bar) {
        const Chord& chord = style.progression[static_cast<std::size_t>(bar / 2) % style.progression.size()];
        const double barBeat = static_cast<double>(bar * BeatsPerBar);
        if (bar % 2 == 0)
            for (int i = 0; i < 3; ++i) c.Add(Pad, chord.pad[i], barBeat, style.padGain, -0.35f + 0.35f * i);
        if (style.bassGain > 0.0f) {
            c.Add(Bass, chord.root, barBeat, style.bassGain, 0.0f);
            c.Add(Bass, chord.root + 7.0f, barBeat + 2.0, style.bassGain * 0.6f, 0.0f);
        }
        // Arpeggios on the chord an octave and a half up, in eighths.
        for (int eighth = 0; eighth < 8 && style.arpeggioChance > 0.0f; ++eighth) {
            if (c.Random01() >= style.arpeggioChance) continue;
            const float tone = chord.pad[eighth % 3] + (eighth >= 4 ? 24.0f : 12.0f);
            c.Add(Pluck, tone, barBeat + 0.5 * eighth, 0.09f + 0.05f * c.Random01(), c.Random01() - 0.5f);
        }
        // The lead walks the pentatonic scale in small steps.
        const int slots = style.leadEighths ? 8 : 4;
        for (int slot = 0; slot < slots; ++slot) {
            if (c.Random01() >= style.leadChance) continue;
            // A step of one or two up or down, turned back at the ends of the range (no note repeats).
            int step = static_cast<int>(std::lround(c.Random01() * 3.0f)) - 2;
            if (step >= 0) ++step;
            if (leadIndex + step > style.leadHigh || leadIndex + step < style.leadLow) step = -step;
            leadIndex = std::clamp(leadIndex + step, style.leadLow, style.leadHigh);
            const double beat = barBeat + (style.leadEighths ? 0.5 * slot : 1.0 * slot);
            c.Add(style.lead, Pentatonic[leadIndex], beat, style.leadGain * (0.8f + 0.2f * c.Random01()),
                  0.3f * (c.Random01() - 0.5f));
        }
    }
    return std::make_shared<engine::SequenceClip>(Instruments(), std::move(c.notes), BarFrames * style.bars);
}

Style Tutorial() {
    Style s;
    s.seed = 1001;
    s.progression = {D, G, Bm, A};
    s.bars = 16;
    s.padGain = 0.08f;
    s.bassGain = 0.22f;
    s.lead = Pluck;
    s.leadGain = 0.2f;
    s.leadChance = 0.55f;
    s.leadLow = 3;
    s.leadHigh = 10;
    s.leadEighths = true;
    return s;
}

Style Victory() {
    Style s;
    s.seed = 1002;
    s.progression = {D, G, A, D, G, A, Bm, A};
    s.bars = 16;
    s.padGain = 0.1f;
    s.bassGain = 0.26f;
    s.arpeggioChance = 0.9f;
    s.lead = Bell;
    s.leadGain = 0.2f;
    s.leadChance = 0.75f;
    s.leadLow = 5;
    s.leadHigh = 10;
    return s;
}

Style AmbientTide() {
    Style s;
    s.seed = 2001;
    s.progression = {D, Bm, G, A};
    s.bars = 20;
    s.bassGain = 0.18f;
    s.arpeggioChance = 0.35f;
    s.lead = Bell;
    s.leadGain = 0.12f;
    s.leadChance = 0.3f;
    return s;
}

Style AmbientDrift() {
    Style s;
    s.seed = 2002;
    s.progression = {G, D, Em, A, G, D, Fsm, Bm};
    s.bars = 24;
    s.padGain = 0.11f;
    s.lead = Flute;
    s.leadGain = 0.13f;
    s.leadChance = 0.35f;
    s.leadLow = 3;
    s.leadHigh = 8;
    return s;
}

Style AmbientShore() {
    Style s;
    s.seed = 2003;
    s.progression = {Bm, G, D, A};
    s.bars = 20;
    s.bassGain = 0.16f;
    s.arpeggioChance = 0.5f;
    s.lead = Pluck;
    s.leadGain = 0.12f;
    s.leadChance = 0.25f;
    s.leadLow = 4;
    s.leadHigh = 9;
    return s;
}

SoundEntry Track(std::string name, Style (*style)()) {
    SoundEntry e{std::move(name), SoundKind::Music, [style] { return Compose(style()); }};
    e.beatsPerMinute = BeatsPerMinute;
    e.beatsPerMeasure = BeatsPerBar;
    return e;
}
} // namespace

void AddMusicTracks(std::vector<SoundEntry>& entries) {
    entries.push_back(Track("music_tutorial", Tutorial));
    entries.push_back(Track("music_victory", Victory));
    entries.push_back(Track("ambient_tide", AmbientTide));
    entries.push_back(Track("ambient_drift", AmbientDrift));
    entries.push_back(Track("ambient_shore", AmbientShore));
}

} // namespace sound
