/*
 * Clears the game's static state by calling each class's own clear function in a fixed order,
 * followed by the resets that other code registered by name. ResetModel and ResetInterface each
 * end with the registered entries of their scope; ResetProcess calls both before its own steps, so
 * entries of Process scope run last. All scopes share one list, which no reset empties: entries
 * stay registered even through a process reset.
 */
#include "core/StateResets.h"

#include <vector>

#include "core/SceneController.h"
#include "economy/Building.h"
#include "economy/Buildings.h"
#include "economy/ManualHarvest.h"
#include "economy/ResourcePool.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "map/Map.h"
#include "persistence/Game.h"
#include "persistence/IdleTime.h"
#include "persistence/ReturningPlayerMessage.h"
#include "progression/Chests.h"
#include "progression/Exploration.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/Items.h"
#include "progression/Objectives.h"
#include "progression/Researches.h"
#include "progression/TreasureMaps.h"
#include "progression/WinGameHandler.h"
#include "ui/ChestOpenController.h"
#include "ui/Notifications.h"
#include "ui/TutorialHandler.h"
#include "ui/effects/ItemPickupAnimationController.h"
#include "ui/menu_ResearchControllerNEW.h"
#include "worldgen/World.h"

namespace StateResets {

namespace {
struct Entry {
    Scope scope;
    std::string name;
    std::function<void()> reset;
};

// A function-local static is built on first use, so Add also works from another file's static
// initialiser, before main.
std::vector<Entry>& Added() {
    static std::vector<Entry> entries;
    return entries;
}

void RunAdded(Scope scope) {
    // A reset may add or replace entries: run over a copy.
    const std::vector<Entry> entries = Added();
    // An entry with an empty function is skipped, since calling it would throw
    // std::bad_function_call.
    for (const Entry& entry : entries)
        if (entry.scope == scope && entry.reset) entry.reset();
}
} // namespace

void Add(Scope scope, const std::string& name, std::function<void()> reset) {
    for (Entry& entry : Added()) {
        if (entry.name != name) continue;
        // The new entry keeps the old one's place, even when its scope differs: with A, B and C
        // listed in one scope, adding A again still runs it before B.
        entry = Entry{scope, name, std::move(reset)};
        return;
    }
    Added().push_back(Entry{scope, name, std::move(reset)});
}

void ResetModel() {
    Game::ClearSession();
    WinGameHandler::ClearAll();
    TreasureMaps::ClearAll();
    Chests::ClearAll();
    Items::ClearAll();
    ResourcePool::ClearAll();
    Buildings::ClearAll();
    Building::ClearAll();
    Researches::ClearAll();
    Exploration::ClearAll();
    Inventory::ClearAll();
    IdleTime::ClearAll();
    FreeChest::ClearAll();
    Objectives::ClearAll();
    ManualHarvest::Reset();
    RunAdded(Scope::Model);
}

void ResetInterface() {
    Notifications::ClearAll();
    ChestOpenController::ClearAll();
    ItemPickupAnimationController::ClearAll();
    menu_ResearchControllerNEW::ClearSelection();
    RunAdded(Scope::Interface);
}

void ResetProcess() {
    ResetModel();
    ResetInterface();
    Game::GameStarted = false;
    ReturningPlayerMessage::ClearAll();
    TutorialHandler::ClearAll();
    Map::ClearAll();
    World::ClearAll();
    SceneController::ClearProcessState();
    engine::Application::Reset();
    engine::Settings::Reload();
    RunAdded(Scope::Process);
}

} // namespace StateResets
