// Scene loading by index: each index has a registered builder that makes the scene's objects in code.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"

namespace engine {

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int index, std::string name, Builder builder);
    static bool IsRegistered(int index);
    static void ClearRegistry();

    // Replaces the current scene at the start of the next frame (like every engine, never in the middle of one).
    // Throws std::out_of_range for an index that has no builder.
    static void LoadScene(int index);
    static bool HasPendingLoad();

    // The running scene, or none before the first load and after Unload.
    static Scene* Current();

    // Frame loop side: unloads the current scene, builds the requested one and starts it.
    static void ApplyPendingLoad();
    // Loads at once (for start-up and tests).
    static void LoadNow(int index);
    static void Unload();
};

} // namespace engine
