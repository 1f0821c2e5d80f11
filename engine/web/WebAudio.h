// Sound in the browser: Web Audio pulls the engine's mixer (AudioMixer::Render) on the main thread, a
// buffer at a time. Browsers start audio only after a touch or a click, so the context is resumed on the
// first one; hiding the page suspends it.
#pragma once

namespace engine::web::WebAudio {

// Creates the audio context and its pull node; false (and muted) when the browser has no Web Audio.
bool Start();
void SetSuspended(bool suspended);

} // namespace engine::web::WebAudio
