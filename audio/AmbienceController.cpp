/*
 * Plays one looping wind source and steers its sound through two named mixer parameters, not
 * through the source itself. OnCreate takes the limits from the audio design, and SetWind then
 * runs once for the main camera and again on each zoom event.
 */
#include "audio/AmbienceController.h"

#include <algorithm>

#include "audio/AudioData.h"
#include "audio/SoundEffect.h"
#include "engine/AudioMixer.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "input/PlayerControls.h"

void AmbienceController::OnCreate() {
    const AudioDesign& design = AudioData::Design();
    lowPassMin = design.lowPassMin;
    lowPassMax = design.lowPassMax;
    volumeMin = design.volumeMin;
    volumeMax = design.volumeMax;
    // A curve that already has keys is kept, while the four limits above are always overwritten.
    if (distanceFalloff.Keys().empty()) distanceFalloff = design.distanceFalloff;
    wind = &GetScene().CreateObject("Wind", "", &Object()).AddComponent<engine::AudioSource>(mixerGroup, true);
    const SoundEffect sound = SoundEffect::Named(design.wind.sound, design.wind.volume);
    wind->SetVolume(sound.Volume());
    wind->Play(sound.Clip());
}

void AmbienceController::OnFirstFrame() {
    if (engine::Camera* camera = engine::Camera::Main()) SetWind(camera->orthographicSize);
    PlayerControls::ZoomEvent.Add(this, [this](float zoom) { SetWind(zoom); });
}

void AmbienceController::OnDestroy() {
    PlayerControls::ZoomEvent.Remove(this);
    if (wind) wind->Stop();
}

void AmbienceController::SetWind(float zoomLevel) {
    const float min = PlayerControls::ZoomLimitMin();
    const float max = PlayerControls::ZoomLimitMax();
    // Equal zoom limits would divide by zero, so they count as fully zoomed in.
    const float t = max != min ? (zoomLevel - min) / (max - min) : 0.0f;
    const float e = std::clamp(distanceFalloff(t), 0.0f, 1.0f);
    // The falloff blends from max at 0 to min at 1: with limits -6 and 0, e = 0.5 gives -3.
    engine::AudioMixer::SetFloat(volumeName, volumeMax + (volumeMin - volumeMax) * e);
    engine::AudioMixer::SetFloat(lowPassName, lowPassMax + (lowPassMin - lowPassMax) * e);
}
