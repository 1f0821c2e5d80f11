/*
 * Puts the audio components on one scene object, in an order that matters, and hands that builder
 * to the game scene.
 */
#include "audio/AudioScene.h"

#include "audio/AmbienceController.h"
#include "audio/AmbientMusicController.h"
#include "audio/AudioBuildingSoundEffects.h"
#include "audio/AudioController.h"
#include "audio/AudioMusic.h"
#include "audio/AudioPlayerSettings.h"
#include "audio/AudioResearchSoundEffects.h"
#include "audio/AudioUI.h"
#include "core/Scenes.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace AudioScene {

void Build(engine::Scene& scene) {
    auto& object = scene.CreateObject("AudioController", "AudioController");
    object.AddComponent<AudioPlayerSettings>();
    object.AddComponent<AudioController>();
    object.AddComponent<AudioUI>();
    object.AddComponent<AudioBuildingSoundEffects>();
    object.AddComponent<AudioResearchSoundEffects>();
    // Until its OnCreate has registered an instance, the static play calls of AudioMusic start no
    // track, so it goes in ahead of the controllers that follow.
    object.AddComponent<AudioMusic>();
    object.AddComponent<AmbientMusicController>();
    object.AddComponent<AmbienceController>();
}

void Register() { Scenes::AddToGameScene(Build); }

} // namespace AudioScene
