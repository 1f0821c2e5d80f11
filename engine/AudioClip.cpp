/*
 * Adds clip sound into an interleaved stereo buffer, block by block, with linear interpolation
 * between frames and a gain ramp across the block. SampleClip reads its stored frames directly.
 * SequenceClip lays its notes out on a timeline once, sorted by start, and its Mix cuts each block
 * at the loop boundaries and hands the pieces to MixPass. Both return the position without
 * wrapping it; the caller has to pass that value on as it is, because SequenceClip derives the
 * pass number from it.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Any channel count but 2 is treated as mono. The member order matters: frames is computed from
// samples after the move has filled it.
SampleClip::SampleClip(std::vector<float> samplesIn, int channelsIn)
    : samples(std::move(samplesIn)), channels(channelsIn == 2 ? 2 : 1),
      frames(static_cast<std::int64_t>(samples.size()) / (channelsIn == 2 ? 2 : 1)) {}

double SampleClip::Mix(double position, double step, bool loop, float gainStart, float gainEnd, float* out,
                       int count) const {
    if (frames == 0 || count <= 0) return position + step * count;
    const double length = static_cast<double>(frames);
    const float slope = (gainEnd - gainStart) / static_cast<float>(count);
    double p = loop ? std::fmod(position, length) : position;
    for (int i = 0; i < count; ++i, p += step) {
        if (p >= length) {
            if (!loop) break;
            p -= length;
        }
        const auto index = static_cast<std::int64_t>(p);
        const float frac = static_cast<float>(p - static_cast<double>(index));
        std::int64_t next = index + 1;
        // At the end a loop blends towards frame 0 and a plain read towards silence.
        const bool hasNext = next < frames || loop;
        if (next >= frames) next = 0;
        const float gain = gainStart + slope * static_cast<float>(i);
        if (channels == 1) {
            const float a = samples[static_cast<std::size_t>(index)];
            const float b = hasNext ? samples[static_cast<std::size_t>(next)] : 0.0f;
            const float s = (a + (b - a) * frac) * gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        } else {
            for (int c = 0; c < 2; ++c) {
                const float a = samples[static_cast<std::size_t>(index * 2 + c)];
                const float b = hasNext ? samples[static_cast<std::size_t>(next * 2 + c)] : 0.0f;
                out[2 * i + c] += (a + (b - a) * frac) * gain;
            }
        }
    }
    return position + step * count;
}

SequenceClip::SequenceClip(std::vector<Waveform> instrumentsIn, std::vector<Note> notesIn, std::int64_t framesIn)
    : instruments(std::move(instrumentsIn)), frames(std::max<std::int64_t>(framesIn, 1)) {
    const double length = static_cast<double>(frames);
    for (const Note& note : notesIn) {
        if (note.instrument < 0 || note.instrument >= static_cast<int>(instruments.size())) continue;
        const auto& wave = instruments[static_cast<std::size_t>(note.instrument)];
        if (!wave || wave->empty() || note.rate <= 0.0f) continue;
        // The raw pointer stays valid because instruments keeps a share of the waveform.
        Placed placed{wave->data(),
                      static_cast<std::int64_t>(wave->size()),
                      static_cast<double>(note.start),
                      0.0,
                      note.rate,
                      note.gainLeft,
                      note.gainRight};
        // 48000 waveform frames at rate 2 last 24000 clip frames.
        placed.end = placed.start + static_cast<double>(placed.waveFrames) / note.rate;
        longest = std::max(longest, placed.end - placed.start);
        notes.push_back(placed);
        // What rings past the end sounds again at the start of the next pass.
        if (placed.end > length) {
            // In a 1000-frame clip a note from 900 to 1300 gets a tail from -100 to 300.
            Placed tail = placed;
            tail.start -= length;
            tail.end -= length;
            notes.push_back(tail);
        }
    }
    std::stable_sort(notes.begin(), notes.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
}

void SequenceClip::MixPass(double from, double step, bool withTails, float gainStart, float gainSlope, float* out,
                           int count) const {
    const double to = from + step * count;
    // A note that started before from - longest has ended by from, so the search can skip it; this
    // relies on the sort in the constructor.
    auto it = std::lower_bound(notes.begin(), notes.end(), from - longest,
                               [](const Placed& n, double t) { return n.start < t; });
    for (; it != notes.end() && it->start < to; ++it) {
        const Placed& n = *it;
        if (n.end <= from || (n.start < 0.0 && !withTails)) continue;
        // Rounding up finds the first output frame at or after the note's start: with from 100,
        // step 2 and start 105, ceil(2.5) gives frame 3, at 106.
        const int first = std::max(0, static_cast<int>(std::ceil((n.start - from) / step)));
        const int last = std::min(count, static_cast<int>(std::ceil((n.end - from) / step)));
        const double rate = n.rate;
        for (int i = first; i < last; ++i) {
            const double local = (from + step * i - n.start) * rate;
            if (local < 0.0) continue;
            const auto index = static_cast<std::int64_t>(local);
            if (index >= n.waveFrames) break;
            const float frac = static_cast<float>(local - static_cast<double>(index));
            const float a = n.wave[index];
            const float b = index + 1 < n.waveFrames ? n.wave[index + 1] : 0.0f;
            const float s = (a + (b - a) * frac) * (gainStart + gainSlope * static_cast<float>(i));
            out[2 * i] += s * n.gainLeft;
            out[2 * i + 1] += s * n.gainRight;
        }
    }
}

double SequenceClip::Mix(double position, double step, bool loop, float gainStart, float gainEnd, float* out,
                         int count) const {
    if (count <= 0) return position;
    const double length = static_cast<double>(frames);
    const float slope = (gainEnd - gainStart) / static_cast<float>(count);
    int done = 0;
    while (done < count) {
        const double t = position + step * done;
        const double pass = std::floor(t / length);
        if (!loop && pass >= 1.0) break;
        const double from = t - pass * length;
        // Frames left in this pass.
        const int inPass = static_cast<int>(std::min<double>(count - done, std::ceil((length - from) / step)));
        // At least one frame per turn, so rounding can't stall the loop.
        const int n = std::max(1, inPass);
        // The start gain is advanced by done because MixPass counts from 0; the ramp then runs
        // unbroken across the cut.
        MixPass(from, step, loop && pass >= 1.0, gainStart + slope * static_cast<float>(done), slope, out + 2 * done,
                n);
        done += n;
    }
    return position + step * count;
}

} // namespace engine
