// The game scene's audio object (tag "AudioController") with every audio component.
#pragma once

namespace engine {
class Scene;
}

namespace AudioScene {
// Builds the object into a scene: settings first (the levels apply before any sound), then the sources,
// the catalogues, the music and the ambience.
void Build(engine::Scene& scene);
// Adds Build to the game scene's parts.
void Register();
} // namespace AudioScene
