// The game's two scenes, built in code: 0 the loading scene, 1 the game scene.
#pragma once
#include <functional>

namespace engine {
class Scene;
}

namespace Scenes {

constexpr int LoadingSceneIndex = 0;
constexpr int GameSceneIndex = 1;

void BuildLoadingScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

// Registers both builders with the scene loader.
void RegisterAll();

// Registers both builders and every area's part of the game scene (map drawing and controls, progression
// scripts): the game as the player runs it. skerry and skerry-console both start through this.
void RegisterGame();

// Other areas' objects of the game scene (map layers, menus, controls), made after the session's own.
// Their components are created after SceneController's, whose creation already starts the session:
// what the session calls into must find its objects by tag, not rely on its own creation having run.
using Part = std::function<void(engine::Scene&)>;
void AddToGameScene(Part part);
void ClearGameSceneParts();

} // namespace Scenes
