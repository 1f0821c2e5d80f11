#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Log.h"

namespace engine::sdl {

namespace {
// On SDL's audio thread: only the mixer's pull, which never allocates, locks or waits.
void Callback(void*, Uint8* stream, int length) {
    AudioMixer::Render(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

SDL_AudioDeviceID Open(SDL_AudioSpec& wanted) {
    SDL_AudioSpec got{};
    // No allowed changes: SDL converts to whatever the device takes.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
}
} // namespace

std::uint32_t OpenAudio() {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Callback;
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = Open(wanted);
    if (device == 0) {
        // SDL does not try the next driver by itself: run muted on the dummy driver, which still takes the
        // mixer's sound (so its commands never pile up).
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = Open(wanted);
        Log::Print("(SdlBackend.OpenAudio) No audio device ({0}); running muted", reason);
    }
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

void CloseAudio(std::uint32_t device) {
    if (device != 0) SDL_CloseAudioDevice(device);
}

} // namespace engine::sdl
