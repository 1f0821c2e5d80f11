// Puts the map on screen in a scene: the map controller with its grid level, the touch input, and the
// camera controls with the player-input states on the main camera.
#pragma once

namespace engine {
class Scene;
}

class MapPresentation {
public:
    // Adds the objects to a scene being built (the game scene's builder calls it after the camera exists;
    // a camera tagged "MainCamera" is made when there is none). Sets the map's presenter at once, so the
    // session's start-up already draws through it.
    static void AddToScene(engine::Scene& scene);
    // Registers AddToScene as a part of the game scene.
    static void Register();
};
