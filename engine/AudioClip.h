// Audio clips: immutable sound data the mixer reads on the audio thread. A sample clip holds its frames;
// a sequence clip holds a few instrument waveforms and a list of notes, so minutes of music cost only the
// instruments' memory and are put together block by block while they play.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Every clip and the mixer run at this rate.
    static constexpr int SampleRate = 48000;

    virtual ~AudioClip() = default;
    // Length in frames (one loop of a looping clip).
    virtual std::int64_t Frames() const = 0;
    float LengthSeconds() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate); }

    // Adds `frames` frames into `out` (interleaved stereo), reading the clip from `position` (frames since
    // the start of the first pass, fractional) on by `step` clip frames per output frame, with a gain that
    // moves linearly from `gainStart` to `gainEnd` over the block. A looping read wraps at the end; a plain
    // read adds nothing past it. Returns the position after the block. Called on the audio thread: never
    // allocates, never locks.
    virtual double Mix(double position, double step, bool loop, float gainStart, float gainEnd, float* out,
                       int frames) const = 0;
    // Memory the clip holds itself (waveforms shared between clips are not counted).
    virtual std::size_t ResidentBytes() const = 0;
};

// Frames held in memory, mono or interleaved stereo, read with linear interpolation.
class SampleClip : public AudioClip {
public:
    SampleClip(std::vector<float> samples, int channels);
    std::int64_t Frames() const override { return frames; }
    int Channels() const { return channels; }
    const std::vector<float>& Samples() const { return samples; }
    double Mix(double position, double step, bool loop, float gainStart, float gainEnd, float* out,
               int frames) const override;
    std::size_t ResidentBytes() const override { return samples.capacity() * sizeof(float); }

private:
    std::vector<float> samples;
    int channels;
    std::int64_t frames;
};

// Notes played on mono instrument waveforms. A note starts at a frame of the clip and reads its instrument at
// `rate` waveform frames per clip frame (2 is an octave up). In a looping read a note that rings past the end
// of the clip goes on ringing at the start of the next pass, so a loop joins without a click.
class SequenceClip : public AudioClip {
public:
    struct Note {
        int instrument = 0;
        std::int64_t start = 0;
        float rate = 1.0f;
        float gainLeft = 1.0f;
        float gainRight = 1.0f;
    };
    using Waveform = std::shared_ptr<const std::vector<float>>;

    // Notes in any order; instruments referenced by index.
    SequenceClip(std::vector<Waveform> instruments, std::vector<Note> notes, std::int64_t frames);
    std::int64_t Frames() const override { return frames; }
    std::size_t NoteCount() const { return notes.size(); }
    const std::vector<Waveform>& Instruments() const { return instruments; }
    std::size_t ResidentBytes() const override { return notes.capacity() * sizeof(Placed); }
    double Mix(double position, double step, bool loop, float gainStart, float gainEnd, float* out,
               int frames) const override;

private:
    struct Placed {
        const float* wave;
        std::int64_t waveFrames;
        double start; // clip frame, negative for the tail of a note of the previous pass
        double end;
        float rate;
        float gainLeft;
        float gainRight;
    };
    // Adds the notes that sound in [from, from + count·step) of one pass; `withTails`: the previous pass
    // rang.
    void MixPass(double from, double step, bool withTails, float gainStart, float gainSlope, float* out,
                 int count) const;

    std::vector<Waveform> instruments;
    std::vector<Placed> notes; // sorted by start, tails of the previous pass first (negative starts)
    double longest = 0.0;      // the longest note in clip frames
    std::int64_t frames;
};

} // namespace engine
