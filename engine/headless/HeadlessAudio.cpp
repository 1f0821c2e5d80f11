/*
 * Pulls sound from the mixer on request or by elapsed time, with no device. The recording and the
 * carried fraction are shared by the whole program, and Advance is what fills the recording; sound
 * taken through Render is handed to the caller and not added to it.
 */
#include "engine/headless/HeadlessAudio.h"

#include <cmath>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace engine::headless {

namespace {
bool recording = false;
std::vector<float> recorded;
double carry = 0.0; // fractions of a frame not yet rendered
} // namespace

std::vector<float> HeadlessAudio::Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (frames > 0) AudioMixer::Render(out.data(), frames);
    return out;
}

std::vector<float> HeadlessAudio::RenderSeconds(double seconds) {
    return Render(static_cast<int>(std::lround(seconds * AudioClip::SampleRate)));
}

void HeadlessAudio::StartRecording() {
    recording = true;
    recorded.clear();
}

std::vector<float> HeadlessAudio::StopRecording() {
    recording = false;
    return std::move(recorded);
}

bool HeadlessAudio::Recording() { return recording; }

void HeadlessAudio::Advance(double seconds) {
    // With 1.6 frames of time per call, the first call takes 1 and carries 0.6, the next has 2.2
    // and takes 2, so rounding never adds up to a drift.
    carry += seconds * AudioClip::SampleRate;
    const auto frames = static_cast<int>(std::floor(carry));
    carry -= frames;
    if (frames <= 0) return;
    if (!recording) {
        AudioMixer::Skip(frames);
        return;
    }
    const std::size_t at = recorded.size();
    recorded.resize(at + static_cast<std::size_t>(frames) * 2);
    AudioMixer::Render(recorded.data() + at, frames);
}

} // namespace engine::headless
