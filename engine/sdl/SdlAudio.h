// The SDL audio device, fed by the mixer's pull function from SDL's audio thread.
#pragma once
#include <cstdint>

namespace engine::sdl {

// Opens the default device (48 kHz, float stereo) and starts it. When none opens (or the driver cannot start), the
// dummy driver takes the sound (so the mixer still runs) and one log line says the game runs muted. 0: no device at
// all.
std::uint32_t OpenAudio();
void CloseAudio(std::uint32_t device);

} // namespace engine::sdl
