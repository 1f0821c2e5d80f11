// Draws the current scene through a renderer: background, tile-map layers, sprites, interface, debug overlay.
#pragma once
#include "engine/Renderer.h"

namespace engine {

class Scene;

class SceneRenderer {
public:
    static void Draw(const Scene* scene, Renderer& renderer);
};

} // namespace engine
