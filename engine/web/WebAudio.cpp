#include "engine/web/WebAudio.h"

#include <emscripten.h>

#include <array>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

namespace {
constexpr int BufferFrames = 2048; // about 43 ms at 48 kHz: the script node's latency, safe from underruns
std::array<float, BufferFrames * 2> buffer{};
} // namespace

// The mixer's frames for one buffer of the pull node, interleaved stereo.
extern "C" EMSCRIPTEN_KEEPALIVE float* skerry_web_audio_render(int frames) {
    if (frames <= 0 || frames > BufferFrames) return nullptr;
    engine::AudioMixer::Render(buffer.data(), frames);
    return buffer.data();
}

// clang-format off (JavaScript)
EM_JS(int, SkerryAudioStart, (int sampleRate, int frames), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
        context = new Context({sampleRate : sampleRate});
    } catch (e) {
        context = new Context();
    }
    // A script processor runs on the main thread, where the mixer's single consumer is; the browser
    // resamples when its own rate differs.
    var node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var left = out.getChannelData(0), right = out.getChannelData(1);
        var pointer = Module._skerry_web_audio_render(out.length);
        if (!pointer) {
            left.fill(0);
            right.fill(0);
            return;
        }
        var samples = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + out.length * 2);
        for (var i = 0; i < out.length; i++) {
            left[i] = samples[2 * i];
            right[i] = samples[2 * i + 1];
        }
    };
    node.connect(context.destination);
    var unlock = function() {
        if (context.state == 'suspended' && !document.hidden) context.resume();
    };
    [ 'touchend', 'mousedown', 'keydown' ].forEach(function(type) { window.addEventListener(type, unlock, true); });
    Module.skerryAudio = context;
    return 1;
});
// clang-format on

// clang-format off (JavaScript)
EM_JS(void, SkerryAudioSuspend, (int suspended), {
    var context = Module.skerryAudio;
    if (!context) return;
    if (suspended)
        context.suspend();
    else
        context.resume();
});
// clang-format on

namespace engine::web::WebAudio {

bool Start() { return SkerryAudioStart(AudioClip::SampleRate, BufferFrames) != 0; }

void SetSuspended(bool suspended) { SkerryAudioSuspend(suspended ? 1 : 0); }

} // namespace engine::web::WebAudio
