// ProgressionScripts: the game scene's progression components (exploration rewards, treasure maps, research
// effects, objectives, the end of the game), created with the scene, started on its first frame and stopped
// with it.
#pragma once
#include "engine/Component.h"

namespace engine {
class Scene;
}

class ProgressionScripts : public engine::Component {
public:
    // Reads every progression table (a data error stops the start with its file, entry and fault).
    static void LoadTables();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Adds the "GameScripts" object with this component to a game scene.
    static void AddToScene(engine::Scene& scene);
    // Makes every game scene built from now on carry the component.
    static void Register();
};
