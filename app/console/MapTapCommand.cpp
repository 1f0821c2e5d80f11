// Taps a map cell where it is on the screen, as a finger would: the interface takes the tap if a widget lies
// over the cell, else the map selects the cell under the finger.
#include <fmt/format.h>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/TileMap.h"
#include "map/Map.h"

using namespace ConsoleText;

namespace {
SKERRY_CONSOLE_COMMAND("tapmap", "tapmap X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "tapmap X Y");
    ConsoleSession::RequireGame();
    const GridPos cell(ParseInt<int>(args[0], "X"), ParseInt<int>(args[1], "Y"), 0);
    engine::Scene* scene = engine::SceneLoader::Current();
    engine::SceneObject* cameraObject = scene ? scene->FindWithTag("MainCamera") : nullptr;
    const engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera) throw std::runtime_error("the map has no camera");
    const Vec2 at = camera->WorldToScreen(engine::TileMap::CellCenter(cell));
    const Vec2 size{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
        throw std::invalid_argument(fmt::format("cell {0} {1} is off screen", cell.x, cell.y));
    ConsoleSession::TapScreen(at);
    const MapTile* selected = Map::Selected();
    if (selected && selected->Position() == cell)
        out << fmt::format("tapped cell {0} {1}: selected\n", cell.x, cell.y);
    else
        out << fmt::format(
            "tapped cell {0} {1}: {2}\n", cell.x, cell.y,
            selected ? fmt::format("cell {0} {1} stays selected", selected->Position().x, selected->Position().y)
                     : std::string("nothing selected"));
    return 0;
});
} // namespace
