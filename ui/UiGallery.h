// The interface gallery (skerry --ui-gallery): one screen with every widget and state of the toolkit, drawn
// with the interface art, inside the screen's safe area.
#pragma once

namespace engine {
class Scene;
}

namespace UiGallery {

// Registers the gallery as scene 0.
void Register();
void Build(engine::Scene& scene);

} // namespace UiGallery
