/*
 * Keeps a set of pooled badges in step with the unexplored distances. Starting the indications
 * fills the set and subscribes to exploration, so each explore event runs RefreshAll again; ending
 * them empties the set and unsubscribes. One live instance serves the static Toggle.
 */
#include "ui/effects/DistanceIndicatorController.h"

#include <set>

#include "core/Log.h"
#include "engine/SceneObject.h"
#include "progression/Exploration.h"

DistanceIndicatorController::DistanceIndicatorController()
    : objectPool([this] { return &MapBadge::Create<DistanceIndicator>(GetScene(), Object()); }) {}

void DistanceIndicatorController::Toggle() {
    Log::Print("(DistanceIndicatorController.Toggle) Toggling!");
    if (!instance) return;
    if (instance->active) {
        Log::Print("(DistanceIndicatorController.Toggle)     Ending indications!");
        instance->EndIndications();
    } else {
        Log::Print("(DistanceIndicatorController.Toggle)     Starting indications!");
        instance->StartIndications();
    }
}

void DistanceIndicatorController::OnCreate() {
    // A second controller destroys itself and leaves the first one registered.
    if (instance && instance != this) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void DistanceIndicatorController::OnDestroy() {
    // The handler captures this, so it must not outlive the controller.
    Exploration::ExploreEvent.RemoveAll(this);
    if (instance == this) instance = nullptr;
}

void DistanceIndicatorController::StartIndications() {
    // A second start would add a second handler, and every explore event would then refresh twice.
    if (active) return;
    active = true;
    Log::Print("(DistanceIndicatorController.StartIndications) Unexplored distances: {0}",
               Exploration::UnexploredDistances.size());
    RefreshAll();
    Exploration::ExploreEvent.Add(this, [this](const ExploreEventArgs&) { RefreshAll(); });
}

void DistanceIndicatorController::EndIndications() {
    active = false;
    objectPool.DisableAll();
    Exploration::ExploreEvent.RemoveAll(this);
}

bool DistanceIndicatorController::Shown(GridPos position) {
    const std::int32_t* distance = Exploration::UnexploredDistances.Find(position);
    // A position without an entry is not shown; distances 1 to 3 pass and 4 does not.
    return distance && *distance <= MaxShownDistance;
}

void DistanceIndicatorController::RefreshAll() {
    // Active returns a copy of the list, so Disable can reorder the pool while this loop runs.
    for (DistanceIndicator* badge : objectPool.Active()) {
        if (Shown(badge->indicatedPosition))
            badge->Refresh();
        else
            objectPool.Disable(*badge);
    }
    // Tiles that came into the band since the start (the explored area grew towards them) get a badge too.
    std::set<GridPos> shown;
    // Collected after the first pass, so it holds just the positions that kept a badge and none
    // gets a second one.
    for (DistanceIndicator* badge : objectPool.Active()) shown.insert(badge->indicatedPosition);
    for (const auto& [position, distance] : Exploration::UnexploredDistances) {
        if (distance > MaxShownDistance || shown.contains(position)) continue;
        DistanceIndicator& badge = objectPool.Activate();
        // The position must be set before Refresh, which looks the distance up by it; a reused
        // badge still holds its former tile.
        badge.indicatedPosition = position;
        badge.Refresh();
    }
}
