/*
 * Puts level badges over the buildings of a requested type and keeps them current. Requests arrive
 * through the LevelIndications hooks, which OnCreate installs and OnDestroy clears. A start
 * activates one badge per matching building, finds the highest level and subscribes to building
 * events; an end undoes all of this. The highest level is shared by the badges, as each colour is
 * relative to it.
 */
#include "ui/effects/LevelIndicatorController.h"

#include <algorithm>

#include "economy/Building.h"
#include "economy/Buildings.h"
#include "engine/SceneObject.h"
#include "ui/LevelIndications.h"

LevelIndicatorController::LevelIndicatorController()
    : pool([this] { return &MapBadge::Create<LevelIndicator>(GetScene(), Object()); }) {}

void LevelIndicatorController::OnCreate() {
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
    // Six spare badges are made ahead; the pool grows by itself when more are needed.
    pool.Prepare(6);
    LevelIndications::OnStart = [](const std::string& type) {
        if (instance) instance->StartIndicationsByType(type);
    };
    LevelIndications::OnEnd = [] {
        if (instance) instance->EndIndications();
    };
}

void LevelIndicatorController::OnDestroy() {
    Building::ModifiedEvent.RemoveAll(this);
    Buildings::BuildingEvent.RemoveAll(this);
    // A duplicate that is destroyed must not clear the hooks of the live instance.
    if (instance != this) return;
    instance = nullptr;
    LevelIndications::OnStart = nullptr;
    LevelIndications::OnEnd = nullptr;
}

void LevelIndicatorController::StartIndicationsByType(const std::string& buildingType) {
    // Asking again for the type already shown changes nothing, so the handlers are not added
    // twice.
    if (buildingType == currentIndications) return;
    highestLevel = 0;
    // Returns the former type's badges and removes its handlers before new ones are added.
    if (currentIndications != None) EndIndications();
    currentIndications = buildingType;
    for (const auto& building : Buildings::All()) {
        if (!buildingType.empty() && building->Type() != buildingType) continue;
        LevelIndicator& badge = pool.Activate();
        badge.indicatedBuilding = building.get();
        if (!buildingType.empty()) highestLevel = std::max(highestLevel, building->Level());
    }
    // Waits until the loop has seen every building, because the colours depend on the final
    // highest level.
    RefreshAll();
    Building::ModifiedEvent.Add(this, [this](const BuildingEventArgs& args) {
        Building* building = args.TriggeringBuilding;
        if (!building || building->Type() != currentIndications) return;
        // A new highest level shifts the colour of the other badges too, so all are refreshed:
        // going from 4 to 5 moves a level 4 badge from 1 to 0.8.
        highestLevel = std::max(highestLevel, building->Level());
        RefreshAll();
    });
    // A removed building loses its badge before it is gone.
    Buildings::BuildingEvent.Add(this, [this](const BuildingEventArgs& args) {
        if (!args.IsRemoved) return;
        for (LevelIndicator* badge : pool.Active())
            if (badge->indicatedBuilding == args.TriggeringBuilding) {
                // The badge does not own the building, so the pointer is cleared before the badge
                // returns to the spares.
                badge->indicatedBuilding = nullptr;
                pool.Disable(*badge);
            }
    });
}

void LevelIndicatorController::EndIndications() {
    currentIndications = None;
    highestLevel = 0;
    pool.DisableAll();
    // Goes through the spares as well, so no pooled badge keeps a pointer to a building that may
    // be removed later.
    for (LevelIndicator* badge : pool.All()) badge->indicatedBuilding = nullptr;
    Building::ModifiedEvent.RemoveAll(this);
    Buildings::BuildingEvent.RemoveAll(this);
}

void LevelIndicatorController::RefreshAll() {
    for (LevelIndicator* badge : pool.Active()) badge->Refresh(highestLevel);
}
