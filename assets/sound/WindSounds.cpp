// The wind: a stereo loop of shaped noise with slow gusts, joined by a cross-fade so it loops without a
// click.
#include <cmath>
#include <numbers>

#include "assets/sound/SoundCatalogue.h"
#include "assets/sound/SynthKit.h"

namespace sound {

namespace {
constexpr float LoopSeconds = 9.0f;
constexpr float FadeSeconds = 0.6f;

Buffer WindChannel(std::uint32_t seed, float phase) {
    const int loop = Frames(LoopSeconds);
    const int fade = Frames(FadeSeconds);
    Noise noise(seed);
    Biquad body;
    Biquad hiss;
    hiss.BandPass(2200.0f, 0.9f);
    // Wind has little above a few kilohertz: two low-pass sections take the noise's hiss away.
    Biquad soften[2];
    for (Biquad& section : soften) section.LowPass(3000.0f, 0.7f);
    Buffer raw(static_cast<std::size_t>(loop + fade));
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < loop + fade; ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The body's band wanders with the gusts (a period that divides the loop).
        if (i % 64 == 0) body.BandPass(420.0f + 220.0f * std::sin(twoPi * 2.0f * t / LoopSeconds + phase), 0.6f);
        const float w = noise.White();
        raw[static_cast<std::size_t>(i)] = soften[1](soften[0](body(w) + 0.1f * hiss(w)));
    }
    // The tail past the loop fades into the head, so the last frame leads into the first.
    Buffer out(raw.begin(), raw.begin() + loop);
    for (int i = 0; i < fade; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(fade) * std::numbers::pi_v<float> / 2.0f;
        out[static_cast<std::size_t>(i)] =
            raw[static_cast<std::size_t>(i)] * std::sin(x) + raw[static_cast<std::size_t>(loop + i)] * std::cos(x);
    }
    for (int i = 0; i < loop; ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float gust = 0.6f + 0.25f * std::sin(twoPi * t / LoopSeconds + phase) +
                           0.15f * std::sin(twoPi * 3.0f * t / LoopSeconds + 2.0f * phase);
        out[static_cast<std::size_t>(i)] *= gust;
    }
    return out;
}

std::shared_ptr<const engine::AudioClip> Wind() {
    const Buffer left = WindChannel(1201, 0.0f);
    const Buffer right = WindChannel(1202, 1.3f);
    Buffer stereo(left.size() * 2);
    float peak = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo[2 * i] = left[i];
        stereo[2 * i + 1] = right[i];
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    }
    if (peak > 0.0f)
        for (float& s : stereo) s *= 0.3f / peak;
    return std::make_shared<engine::SampleClip>(std::move(stereo), 2);
}
} // namespace

void AddWindSounds(std::vector<SoundEntry>& entries) { entries.push_back({"wind", SoundKind::Ambience, Wind}); }

} // namespace sound
