// MapEffectsScene: adds the map's indicators and effects and the tutorial to the game scene.
#pragma once

namespace engine {
class Scene;
}

namespace MapEffectsScene {
// Sorting orders: badges under every panel, the pointer over the notifications it explains.
constexpr int IndicatorsOrder = -1000; // under the tab bar (-100) and its spacers
constexpr int FlightsOrder = 900;
constexpr int PointerOrder = 1050;

void Build(engine::Scene& scene);
void Register();
} // namespace MapEffectsScene
